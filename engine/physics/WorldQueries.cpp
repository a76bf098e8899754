/*
 * Answers ray, segment and overlap queries in two stages: Box2D's tree proposes fixtures, then the
 * layer mask, the trigger setting and an exact test decide. Ray queries first ask Containing for
 * the colliders around the start and only then cast. Box and circle queries become distance
 * proxies and share Overlapping. Results are put in a fixed order, by id or by distance and then
 * id, so they do not depend on the order in which the tree is walked.
 */
#include "engine/physics/WorldQueries.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

namespace {

// Longer rays gain nothing and would overflow the broad phase's arithmetic.
constexpr float MaxRayLength = 1e6f;

// Gathers everything the tree proposes, with no filter. Returning true keeps the query going;
// callers must still apply Accepts and an exact test.
class FixtureList final : public b2QueryCallback {
public:
    explicit FixtureList(std::vector<b2Fixture*>& found) : _found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _found.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _found;
};

// Lets a lambda serve as Box2D's ray callback. The number it returns steers the cast: -1 ignores
// the fixture, a fraction cuts the ray there, and 1 goes on at full length.
template <typename OnHit>
class RayHits final : public b2RayCastCallback {
public:
    explicit RayHits(OnHit onHit) : _onHit(onHit) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return _onHit(*fixture, point, normal, fraction);
    }

private:
    OnHit _onHit;
};

}  // namespace

bool WorldQueries::Accepts(b2Fixture& fixture, std::uint32_t layerMask) const {
    return (layerMask & LayerTable::Bit(ContactRecorder::LayerOf(fixture))) != 0 &&
           (_hitTriggers || !fixture.IsSensor());
}

// Sorted by id because its callers depend on it: Raycast takes the front as the lowest id, and
// LinecastAll searches the list by halves. The point must be finite.
std::vector<ColliderId> WorldQueries::Containing(b2Vec2 point, std::uint32_t layerMask) const {
    std::vector<b2Fixture*> candidates;
    FixtureList callback(candidates);
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    _world.QueryAABB(&callback, box);
    std::vector<ColliderId> found;
    for (b2Fixture* fixture : candidates) {
        if (Accepts(*fixture, layerMask) && fixture->TestPoint(point)) {
            found.push_back(ContactRecorder::Decode(*fixture));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<RayHit> WorldQueries::Raycast(b2Vec2 origin, b2Vec2 direction, float maxDistance,
                                            std::uint32_t layerMask) const {
    // An infinite maxDistance is allowed and is cut to MaxRayLength below; only NaN is refused.
    if (!ShapeGeometry::IsFinite(origin) || !ShapeGeometry::IsFinite(direction) || std::isnan(maxDistance)) {
        return std::nullopt;
    }
    const float length = direction.Normalize();
    // Comes before the checks on length and reach, so a start inside a collider is reported even
    // with a zero direction or a maxDistance of 0.
    const std::vector<ColliderId> inside = Containing(origin, layerMask);
    if (!inside.empty()) {
        return RayHit{inside.front(), origin, -direction, 0.0f};
    }
    const float reach = std::min(maxDistance, MaxRayLength);
    const b2Vec2 end = origin + reach * direction;
    // Box2D asserts on a segment of no length, which rounding can make of a short one far out.
    if (length < b2_epsilon || reach <= 0.0f || (end - origin).LengthSquared() <= 0.0f) {
        return std::nullopt;
    }
    std::optional<RayHit> best;
    // Above any real fraction, which is at most 1, so the first accepted hit wins and `best` is
    // set before the tie check reads it.
    float bestFraction = 2.0f;
    auto onHit = [&](b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction) -> float {
        if (!Accepts(fixture, layerMask)) {
            // Ignoring the fixture leaves the ray uncut, so a filtered collider does not hide one
            // behind it.
            return -1.0f;
        }
        const ColliderId id = ContactRecorder::Decode(fixture);
        if (fraction < bestFraction || (fraction == bestFraction && id < best->collider)) {
            bestFraction = fraction;
            // Fractions are shares of the cast segment: 0.25 of a reach of 10 is a distance of
            // 2.5.
            best = RayHit{id, point, normal, fraction * reach};
        }
        // Cuts the ray at this hit, so farther fixtures need no test.
        return fraction;
    };
    RayHits<decltype(onHit)> callback(onHit);
    _world.RayCast(&callback, origin, end);
    return best;
}

// Lists the colliders around `from` first, by id at distance 0, then those the segment enters,
// from near to far.
std::vector<RayHit> WorldQueries::LinecastAll(b2Vec2 from, b2Vec2 to, std::uint32_t layerMask) const {
    std::vector<RayHit> hits;
    if (!ShapeGeometry::IsFinite(from) || !ShapeGeometry::IsFinite(to)) {
        return hits;
    }
    b2Vec2 direction = to - from;
    const float length = direction.Normalize();
    const std::vector<ColliderId> inside = Containing(from, layerMask);
    for (const ColliderId id : inside) {
        hits.push_back({id, from, -direction, 0.0f});
    }
    // Segments that are too short or longer than MaxRayLength are not cast; the result is then
    // only the colliders around `from`.
    if (length < b2_epsilon || length > MaxRayLength) {
        return hits;
    }
    const std::size_t insideCount = hits.size();
    auto onHit = [&](b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction) -> float {
        const ColliderId id = ContactRecorder::Decode(fixture);
        // Colliders already listed as containing the start are left out, so none appears both at
        // distance 0 and as a ray hit.
        if (Accepts(fixture, layerMask) && !std::binary_search(inside.begin(), inside.end(), id)) {
            hits.push_back({id, point, normal, fraction * length});
        }
        // Keeps the full length, because every collider along the segment is wanted and not just
        // the nearest.
        return 1.0f;
    };
    RayHits<decltype(onHit)> callback(onHit);
    _world.RayCast(&callback, from, to);
    // Box2D reports ray hits in no useful order. The sort starts after the inside hits, which keep
    // their place.
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(insideCount), hits.end(),
              [](const RayHit& l, const RayHit& r) {
                  return l.distance < r.distance || (l.distance == r.distance && l.collider < r.collider);
              });
    return hits;
}

std::vector<ColliderId> WorldQueries::Overlapping(const b2DistanceProxy& proxy, const b2Transform& transform,
                                                  std::uint32_t layerMask) const {
    std::vector<b2Fixture*> candidates;
    FixtureList callback(candidates);
    _world.QueryAABB(&callback, ShapeGeometry::Bounds(proxy, transform));
    std::vector<ColliderId> found;
    for (b2Fixture* fixture : candidates) {
        if (Accepts(*fixture, layerMask) &&
            ShapeGeometry::Overlap(proxy, transform, ShapeGeometry::CoreProxy(*fixture->GetShape()),
                                   fixture->GetBody()->GetTransform())) {
            found.push_back(ContactRecorder::Decode(*fixture));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<ColliderId> WorldQueries::OverlapBox(b2Vec2 center, b2Vec2 size, float angle,
                                                 std::uint32_t layerMask) const {
    if (!ShapeGeometry::IsFinite(center) || !ShapeGeometry::IsFinite(size) || !std::isfinite(angle)) {
        return {};
    }
    // The sign of the size is ignored. A zero size is not refused: the box shrinks to a segment or
    // a point and is tested as such.
    const float hx = 0.5f * std::fabs(size.x);
    const float hy = 0.5f * std::fabs(size.y);
    const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    b2DistanceProxy proxy;
    // The proxy keeps a pointer to `corners`, which must live until Overlapping returns.
    proxy.Set(corners, 4, 0.0f);
    return Overlapping(proxy, b2Transform(center, b2Rot(angle)), layerMask);
}

std::vector<ColliderId> WorldQueries::OverlapCircle(b2Vec2 center, float radius,
                                                    std::uint32_t layerMask) const {
    if (!ShapeGeometry::IsFinite(center) || !std::isfinite(radius)) {
        return {};
    }
    const b2Vec2 middle(0.0f, 0.0f);
    b2DistanceProxy proxy;
    // A circle is one vertex with a radius, placed by the transform. A negative radius counts as
    // its absolute value, and 0 tests the centre alone.
    proxy.Set(&middle, 1, std::fabs(radius));
    return Overlapping(proxy, b2Transform(center, b2Rot(0.0f)), layerMask);
}

std::vector<ColliderId> WorldQueries::OverlapPoint(b2Vec2 point, std::uint32_t layerMask) const {
    return ShapeGeometry::IsFinite(point) ? Containing(point, layerMask) : std::vector<ColliderId>{};
}

}  // namespace engine
