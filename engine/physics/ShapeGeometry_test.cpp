/*
 * Tests shape building and the overlap test against worked cases and against a slower reference.
 * The first two tests cover which descriptions become shapes and which are refused; the other two
 * compare overlap answers with Box2D's own test and with the full distance computation over many
 * random placements.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

TEST(ShapeGeometryTest, PolygonsBecomeTheirConvexHullWithNearDuplicatesMerged) {
    ShapeGeometry::Built built;
    std::string error;
    // A concave arrow with a doubled corner: the hull is the triangle (0,0) (2,0) (1,2).
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Polygon({{0, 0}, {0.000001f, 0}, {2, 0}, {1, 2}, {1, 0.5f}}),
                                     built, error));
    const auto& polygon = std::get<b2PolygonShape>(built);
    // Of five points, the second is welded to the first and (1, 0.5) lies inside the hull, which
    // leaves three.
    EXPECT_EQ(polygon.m_count, 3);
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    EXPECT_TRUE(polygon.TestPoint(identity, {1.0f, 0.3f}));
    // At height 1.5 the left edge, from (0,0) to (1,2), is at x = 0.75, so x = 0.2 is outside.
    EXPECT_FALSE(polygon.TestPoint(identity, {0.2f, 1.5f}));
}

TEST(ShapeGeometryTest, RefusesWhatBox2DWouldAssertOn) {
    ShapeGeometry::Built built;
    std::string error;
    // Steps of 0.698 radians are about 40 degrees, so the nine points go once round the circle and
    // all stay on the hull.
    std::vector<b2Vec2> nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back({std::cos(0.698f * static_cast<float>(i)), std::sin(0.698f * static_cast<float>(i))});
    }
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Polygon(nine), built, error));
    EXPECT_NE(error.find("at most 8"), std::string::npos);
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), built, error));
    // The area is 1e-8, below the 1e-5 minimum, though neither side is zero.
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Box({1e-4f, 1e-4f}), built, error));
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Box({1.0f, 1.0f}, {INFINITY, 0.0f}), built, error));
    EXPECT_TRUE(ShapeGeometry::Build(ShapeDef::Box({-1.0f, 2.0f}), built, error));
}

// Box2D's own overlap test adds a 0.01 skin to every polygon; ours must not.
TEST(ShapeGeometryTest, OverlapIsExactWithoutThePolygonSkin) {
    ShapeGeometry::Built a;
    ShapeGeometry::Built b;
    std::string error;
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Box({1.0f, 1.0f}), a, error));
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Box({1.0f, 1.0f}), b, error));
    const b2Transform origin(b2Vec2(0, 0), b2Rot(0));
    const b2DistanceProxy pa = ShapeGeometry::CoreProxy(ShapeGeometry::AsShape(a));
    const b2DistanceProxy pb = ShapeGeometry::CoreProxy(ShapeGeometry::AsShape(b));
    // The gap of 0.005 is smaller than the two skins together, so Box2D's test at the end reports
    // an overlap where ours must not.
    EXPECT_FALSE(ShapeGeometry::Overlap(pa, origin, pb, b2Transform(b2Vec2(1.005f, 0), b2Rot(0))));
    EXPECT_TRUE(ShapeGeometry::Overlap(pa, origin, pb, b2Transform(b2Vec2(0.999f, 0.999f), b2Rot(0))));
    EXPECT_TRUE(b2TestOverlap(&ShapeGeometry::AsShape(a), 0, &ShapeGeometry::AsShape(b), 0, origin,
                              b2Transform(b2Vec2(1.005f, 0), b2Rot(0))));
}

// The overlap test leaves out pairs whose bounds lie apart; it must answer as the full distance
// computation does, near the edges above all (just touching, just apart, turned, circles).
TEST(ShapeGeometryTest, OverlapAnswersAsTheFullDistanceComputation) {
    std::vector<ShapeGeometry::Built> shapes(4);
    std::string error;
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Box({1.0f, 0.5f}), shapes[0], error));
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Circle(0.3f), shapes[1], error));
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Polygon({{0, 0}, {2, 0}, {1, 2}}), shapes[2], error));
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Box({7.2f, 0.8f}), shapes[3], error));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-3.0f, 3.0f);
    // Reaches past the 0.001 margin of the early exit on both sides, so edge cases fall both to
    // the bounds check and to the full computation.
    std::uniform_real_distribution<float> nudge(-0.002f, 0.002f);
    int overlapping = 0;
    for (int i = 0; i < 20000; ++i) {
        const b2DistanceProxy a = ShapeGeometry::CoreProxy(ShapeGeometry::AsShape(shapes[random() % 4]));
        const b2DistanceProxy b = ShapeGeometry::CoreProxy(ShapeGeometry::AsShape(shapes[random() % 4]));
        // By turns a is rotated, b is rotated or neither is; with the edge placement on even i,
        // all six combinations occur.
        const b2Transform ta(b2Vec2(place(random), place(random)), b2Rot(i % 3 == 0 ? place(random) : 0.0f));
        b2Transform tb(b2Vec2(place(random), place(random)), b2Rot(i % 3 == 1 ? place(random) : 0.0f));
        if (i % 2 == 0) {
            // Right at an edge of a's bounds: touching, just inside or just apart.
            const b2AABB bounds = ShapeGeometry::Bounds(a, ta);
            const b2AABB other = ShapeGeometry::Bounds(b, b2Transform(b2Vec2(0, 0), tb.q));
            // Puts b's left bound at a's right bound plus the nudge. `other` is measured with b at
            // x = 0 but already turned, so the shift is exact up to rounding.
            tb.p.x = bounds.upperBound.x - other.lowerBound.x + nudge(random);
        }
        const bool expected = ShapeGeometry::Distance(a, ta, b, tb) < ShapeGeometry::TouchDistance;
        overlapping += expected ? 1 : 0;
        ASSERT_EQ(ShapeGeometry::Overlap(a, ta, b, tb), expected) << "case " << i;
    }
    // Guards the test itself: at least a tenth of the cases must overlap and a tenth must not, or
    // agreement would prove little.
    EXPECT_GT(overlapping, 2000);
    EXPECT_LT(overlapping, 18000);
}

}  // namespace
}  // namespace engine
