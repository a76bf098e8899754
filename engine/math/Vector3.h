/*
 * A three-component value type with componentwise operators, which takes a Vector2 wherever a
 * Vector3 is expected. The way back is explicit, through XY, because it loses z.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats: transform positions and scales (z carries depth on the 2D board).
struct Vector3 final {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Needed because the other constructors suppress the implicit default one; it leaves all
    // components at zero.
    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // z stays 0, so adding the 2D vector {4, 5} to {1, 2, 3} gives {5, 7, 3} and keeps the depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // implicit: a board point is a position

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Multiplies matching components, unlike Dot, which sums them: {1, 2, 3} and {2, 2, 1} give
    // {2, 4, 3}.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact, and z counts: two points at the same x and y but different depths are not equal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace engine
