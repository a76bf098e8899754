/*
 * A plain value type whose operators work component by component and return new vectors. The
 * compound assignments are built on the binary operators, so a change to one of those carries over
 * to them.
 */
#pragma once

namespace engine {

// A 2D vector of floats: board coordinates and screen points.
struct Vector2 final {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const;
    // Skips the square root, which is enough for comparing lengths: {3, 4} gives 25 where
    // Magnitude gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    // The zero vector stays zero rather than turning into NaNs.
    Vector2 Normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // The divisor is not checked, so callers rule out zero first, as Normalized does.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance for rounding.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace engine
