#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <string>
#include <variant>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Turns our shape descriptions into Box2D shapes, refusing anything Box2D would assert on
// (degenerate polygons, more than 8 corners, zero or non-finite sizes), and tests overlaps
// exactly: polygons without Box2D's collision skin, circles with their radius.
class ShapeGeometry final {
public:
    using Built = std::variant<b2CircleShape, b2PolygonShape>;

    // False with the reason in `error` when the description cannot make a valid shape.
    static bool Build(const ShapeDef& def, Built& out, std::string& error);
    static const b2Shape& AsShape(const Built& built);

    // The shape's exact outline as a distance proxy (polygon skin removed).
    static b2DistanceProxy CoreProxy(const b2Shape& shape);
    // Outlines nearer than this touch.
    static constexpr float TouchDistance = 10.0f * b2_epsilon;
    // The distance between two outlines, 0 when they intersect (the full computation).
    static float Distance(const b2DistanceProxy& a, const b2Transform& transformA, const b2DistanceProxy& b,
                          const b2Transform& transformB);
    // True when the two outlines touch or intersect: as Distance says, without computing it for
    // outlines whose bounds lie apart.
    static bool Overlap(const b2DistanceProxy& a, const b2Transform& transformA, const b2DistanceProxy& b,
                        const b2Transform& transformB);
    // The tight bounding box of a proxy placed at `transform`.
    static b2AABB Bounds(const b2DistanceProxy& proxy, const b2Transform& transform);

    static bool IsFinite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

}  // namespace engine
