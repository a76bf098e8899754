#pragma once

#include <box2d/b2_math.h>

#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Static bodies never move by themselves; kinematic bodies move by their velocity only;
// dynamic bodies are simulated (forces, contacts, gravity).
enum class BodyType { Static, Kinematic, Dynamic };

// Generation-checked handles: the id of a destroyed body or collider reads as dead, never as the
// one that reused its slot. Ordering (slot, then generation) is what makes event order stable.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend auto operator<=>(const BodyId&, const BodyId&) = default;
};

struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend auto operator<=>(const ColliderId&, const ColliderId&) = default;
};

// A collider's outline in the body's frame, board units and radians. Polygons are convex with at
// most 8 corners after merging near-duplicates; concave input becomes its hull.
struct ShapeDef {
    enum class Kind { Circle, Box, Polygon };

    Kind kind = Kind::Circle;
    float radius = 0.5f;
    b2Vec2 size{1.0f, 1.0f};
    b2Vec2 center{0.0f, 0.0f};
    float angle = 0.0f;
    std::vector<b2Vec2> points;

    static ShapeDef Circle(float radius, b2Vec2 center = {0.0f, 0.0f}) {
        ShapeDef shape;
        shape.radius = radius;
        shape.center = center;
        return shape;
    }
    static ShapeDef Box(b2Vec2 size, b2Vec2 center = {0.0f, 0.0f}, float angle = 0.0f) {
        ShapeDef shape;
        shape.kind = Kind::Box;
        shape.size = size;
        shape.center = center;
        shape.angle = angle;
        return shape;
    }
    static ShapeDef Polygon(std::vector<b2Vec2> points) {
        ShapeDef shape;
        shape.kind = Kind::Polygon;
        shape.points = std::move(points);
        return shape;
    }
};

struct BodyDef {
    BodyType type = BodyType::Static;
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
    bool simulated = true;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    void* userData = nullptr;
};

struct ColliderDef {
    ShapeDef shape;
    bool isSensor = false;
    bool enabled = true;
    int layer = 0;
    float friction = 0.2f;
    float restitution = 0.0f;
    float density = 1.0f;
    void* userData = nullptr;
};

enum class PhysicsEventType { ContactBegin, TriggerEnter, TriggerExit };

// One buffered event between two colliders, `a` ordered before `b`. For contacts, `point` is a
// world contact point and `normal` points from a to b; trigger events leave both zero.
struct PhysicsEvent {
    PhysicsEventType type = PhysicsEventType::ContactBegin;
    ColliderId a;
    ColliderId b;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
};

struct RayHit {
    ColliderId collider;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float distance = 0.0f;
};

}  // namespace engine
