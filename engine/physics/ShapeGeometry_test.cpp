#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShapeGeometryTest, PolygonsBecomeTheirConvexHullWithNearDuplicatesMerged) {
    ShapeGeometry::Built built;
    std::string error;
    // A concave arrow with a doubled corner: the hull is the triangle (0,0) (2,0) (1,2).
    ASSERT_TRUE(ShapeGeometry::Build(ShapeDef::Polygon({{0, 0}, {0.000001f, 0}, {2, 0}, {1, 2}, {1, 0.5f}}),
                                     built, error));
    const auto& polygon = std::get<b2PolygonShape>(built);
    EXPECT_EQ(polygon.m_count, 3);
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    EXPECT_TRUE(polygon.TestPoint(identity, {1.0f, 0.3f}));
    EXPECT_FALSE(polygon.TestPoint(identity, {0.2f, 1.5f}));
}

TEST(ShapeGeometryTest, RefusesWhatBox2DWouldAssertOn) {
    ShapeGeometry::Built built;
    std::string error;
    std::vector<b2Vec2> nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back({std::cos(0.698f * static_cast<float>(i)), std::sin(0.698f * static_cast<float>(i))});
    }
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Polygon(nine), built, error));
    EXPECT_NE(error.find("at most 8"), std::string::npos);
    EXPECT_FALSE(ShapeGeometry::Build(ShapeDef::Polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), built, error));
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
    EXPECT_FALSE(ShapeGeometry::Overlap(pa, origin, pb, b2Transform(b2Vec2(1.005f, 0), b2Rot(0))));
    EXPECT_TRUE(ShapeGeometry::Overlap(pa, origin, pb, b2Transform(b2Vec2(0.999f, 0.999f), b2Rot(0))));
    EXPECT_TRUE(b2TestOverlap(&ShapeGeometry::AsShape(a), 0, &ShapeGeometry::AsShape(b), 0, origin,
                              b2Transform(b2Vec2(1.005f, 0), b2Rot(0))));
}

}  // namespace
}  // namespace engine
