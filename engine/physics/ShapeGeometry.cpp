/*
 * Checks shape descriptions and builds Box2D shapes from them, then measures shapes through
 * distance proxies. Polygon corners are welded, reduced to their convex hull and checked for area
 * and corner count before Box2D sees them. For overlaps, CoreProxy gives the outline, Bounds its
 * box and Distance the gap, and Overlap asks for the gap only when the boxes are close. Proxies
 * point into the shape they were made from, so the shape must outlive them.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Smaller areas trip Box2D's mass and centroid asserts.
constexpr float MinArea = 1e-5f;
// b2PolygonShape::Set merges corners nearer than half a linear slop. Welding at the same distance
// first means the corners counted here are the ones it keeps.
constexpr float WeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 on a line. For (0,0),
// (2,0), (1,2) it is 2 * 2 - 0 * 1 = 4.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull without collinear points (monotone chain).
std::vector<b2Vec2> Hull(std::vector<b2Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](b2Vec2 l, b2Vec2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
    // Too few points for a hull go back as they are and fail the caller's corner count. This also
    // keeps an empty list away from size() - 1 below.
    if (points.size() < 3) {
        return points;
    }
    std::vector<b2Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const b2Vec2& p : points) {
        // Dropping the middle point on 0 as well as on a right turn is what removes collinear
        // corners.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) {
            --k;
        }
        hull[k++] = p;
    }
    // The upper chain runs back from the point before the rightmost, which the lower chain has
    // already placed. `lower` stops it from popping points of the lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Points all
    // on one line leave just their two ends.
    hull.resize(k - 1);
    return hull;
}

// Shoelace sum. It is positive for the counter-clockwise order Hull gives, so the caller can
// compare it with MinArea without taking its absolute value.
float Area(const std::vector<b2Vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += b2Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return 0.5f * twice;
}

bool BuildPolygon(const std::vector<b2Vec2>& input, b2PolygonShape& out, std::string& error) {
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : input) {
        // Must come before the sort in Hull: NaN breaks the ordering std::sort depends on.
        if (!ShapeGeometry::IsFinite(p)) {
            error = "a polygon corner is not a finite number";
            return false;
        }
        const bool duplicate = std::any_of(welded.begin(), welded.end(), [&](b2Vec2 q) {
            return b2DistanceSquared(p, q) <= WeldDistanceSquared;
        });
        if (!duplicate) {
            welded.push_back(p);
        }
    }
    const std::vector<b2Vec2> hull = Hull(welded);
    if (hull.size() < 3 || Area(hull) < MinArea) {
        error = "the polygon has no area";
        return false;
    }
    // Counts corners of the hull, not of the input: a long list of points passes if at most 8 of
    // them remain on the outline.
    if (hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        error = "the polygon's outline has " + std::to_string(hull.size()) + " corners; at most " +
                std::to_string(b2_maxPolygonVertices) + " are supported";
        return false;
    }
    out.Set(hull.data(), static_cast<int32>(hull.size()));
    return true;
}

}  // namespace

// `out` is written only on success and `error` only on failure, so an old message stays in `error`
// after a later success.
bool ShapeGeometry::Build(const ShapeDef& def, Built& out, std::string& error) {
    if (def.kind == ShapeDef::Kind::Circle) {
        if (!IsFinite(def.center) || !std::isfinite(def.radius) || def.radius <= 0.0f) {
            error = "the circle needs a finite centre and a radius above 0";
            return false;
        }
        b2CircleShape shape;
        shape.m_p = def.center;
        shape.m_radius = def.radius;
        out = shape;
        return true;
    }
    if (def.kind == ShapeDef::Kind::Box) {
        // A negative size counts as its absolute value: (-1, 2) gives half sizes 0.5 and 1 and an
        // area of 2.
        const float halfX = 0.5f * std::fabs(def.size.x);
        const float halfY = 0.5f * std::fabs(def.size.y);
        if (!IsFinite(def.center) || !std::isfinite(def.angle) || !std::isfinite(halfX) ||
            !std::isfinite(halfY) || 4.0f * halfX * halfY < MinArea) {
            error = "the box needs a finite centre, angle and a size with area";
            return false;
        }
        b2PolygonShape shape;
        shape.SetAsBox(halfX, halfY, def.center, def.angle);
        out = shape;
        return true;
    }
    b2PolygonShape shape;
    if (!BuildPolygon(def.points, shape, error)) {
        return false;
    }
    out = shape;
    return true;
}

// The reference points into `built` and holds only while that variant lives and is not assigned
// anew.
const b2Shape& ShapeGeometry::AsShape(const Built& built) {
    return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, built);
}

b2DistanceProxy ShapeGeometry::CoreProxy(const b2Shape& shape) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, 0);
    if (shape.GetType() == b2Shape::e_polygon) {
        proxy.m_radius = 0.0f;
    }
    return proxy;
}

// The radii are taken off the distance between the cores, so a circle, whose core is just its
// centre, is measured from its rim. A cache count of 0 starts the search afresh.
float ShapeGeometry::Distance(const b2DistanceProxy& a, const b2Transform& transformA,
                              const b2DistanceProxy& b, const b2Transform& transformB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = transformA;
    input.transformB = transformB;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

bool ShapeGeometry::Overlap(const b2DistanceProxy& a, const b2Transform& transformA, const b2DistanceProxy& b,
                            const b2Transform& transformB) {
    // Outlines are no nearer than the gap between their bounds, and a gap beyond the margin (far
    // above the rounding of either computation) is far beyond the touch distance: the dear
    // distance is left for the pairs that may meet.
    constexpr float ApartMargin = 1e-3f;
    const b2AABB boundsA = Bounds(a, transformA);
    const b2AABB boundsB = Bounds(b, transformB);
    // A gap along one axis is enough to part the boxes. Unit boxes with centres 1.005 apart in x
    // leave 0.005, above the margin, and stop here.
    if (boundsA.lowerBound.x - boundsB.upperBound.x > ApartMargin ||
        boundsB.lowerBound.x - boundsA.upperBound.x > ApartMargin ||
        boundsA.lowerBound.y - boundsB.upperBound.y > ApartMargin ||
        boundsB.lowerBound.y - boundsA.upperBound.y > ApartMargin) {
        return false;
    }
    return Distance(a, transformA, b, transformB) < TouchDistance;
}

// Needs a proxy with at least one vertex. The radius is added after the transform because turning
// a circle does not change its extent.
b2AABB ShapeGeometry::Bounds(const b2DistanceProxy& proxy, const b2Transform& transform) {
    b2Vec2 lower = b2Mul(transform, proxy.m_vertices[0]);
    b2Vec2 upper = lower;
    for (int32 i = 1; i < proxy.m_count; ++i) {
        const b2Vec2 v = b2Mul(transform, proxy.m_vertices[i]);
        lower = b2Min(lower, v);
        upper = b2Max(upper, v);
    }
    const b2Vec2 r(proxy.m_radius, proxy.m_radius);
    b2AABB aabb;
    aabb.lowerBound = lower - r;
    aabb.upperBound = upper + r;
    return aabb;
}

}  // namespace engine
