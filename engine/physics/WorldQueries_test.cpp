/*
 * Checks the spatial queries of PhysicsWorld: rays, line casts and box, circle and point overlaps.
 * The tests fill the fixture's own world through Add and query it straight away, with no
 * simulation step between, so a new collider or a changed enabled flag has to count at once. Masks
 * carry one bit per layer, and the expected distances follow from the positions and sizes of the
 * shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Layer numbers are bit positions in a mask. BrickLayer gets no name in the fixture, so its mask
// is shifted by hand, 1u << 14, while wall and tile masks come from GetMask.
constexpr int WallLayer = 9;
constexpr int TileLayer = 10;
constexpr int BrickLayer = 14;
constexpr std::uint32_t All = 0xFFFFFFFFu;

class WorldQueriesTest : public ::testing::Test {
protected:
    PhysicsWorld world{{0.0f, 0.0f}};

    WorldQueriesTest() {
        world.Layers().SetName(WallLayer, "Wall");
        world.Layers().SetName(TileLayer, "EditorTile");
    }

    // Gives the collider a body of its own, which carries the position and the angle in radians.
    // Box sizes are full widths: a box 1 high at y = 6 has its near face at 5.5.
    ColliderId Add(b2Vec2 position, ShapeDef shape, int layer, float angle = 0.0f, bool sensor = false) {
        BodyDef body;
        body.position = position;
        body.angle = angle;
        ColliderDef def;
        def.shape = shape;
        def.layer = layer;
        def.isSensor = sensor;
        return world.CreateCollider(world.CreateBody(body), def);
    }
};

// A ray that starts inside a collider has to report that one, at distance 0 and with the origin as
// hit point, although other tiles lie ahead.
TEST_F(WorldQueriesTest, RayFromInsideATileReportsThatTileFirst) {
    // A 5 x 5 grid of touching 1 x 1 tiles; the designer's pick ray goes along (1, 1).
    std::vector<std::vector<ColliderId>> tiles(5);
    // Tiles are centred on whole numbers, so tiles[x][y] covers half a unit to each side and
    // rounding a point gives its indices.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            tiles[x].push_back(
                Add({static_cast<float>(x), static_cast<float>(y)}, ShapeDef::Box({1.0f, 1.0f}), TileLayer));
        }
    }
    const std::uint32_t mask = world.Layers().GetMask({"EditorTile"});
    // The first origin rounds to tile (2, 1); the last lies only 0.05 from the corner that tile
    // (3, 3) shares with its neighbours.
    for (const b2Vec2 origin : {b2Vec2(2.3f, 1.1f), b2Vec2(0.0f, 0.0f), b2Vec2(3.45f, 3.45f)}) {
        const auto hit = world.Raycast(origin, {1.0f, 1.0f}, 100.0f, mask);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider,
                  tiles[static_cast<int>(std::lround(origin.x))][static_cast<int>(std::lround(origin.y))]);
        EXPECT_EQ(hit->distance, 0.0f);
        EXPECT_EQ(hit->point, origin);
    }
    // Outside the grid the ray finds the nearest tile along its way.
    const auto outside = world.Raycast({-3.0f, -2.5f}, {1.0f, 1.0f}, 100.0f, mask);
    // The ray passes (-1, -0.5) while still left of the grid, then meets x = -0.5 at y = 0, so it
    // enters tile (0, 0) through the left face.
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->collider, tiles[0][0]);
    EXPECT_NEAR(outside->point.x, -0.5f, 1e-5f);
    // The origin is inside tile (2, 2), but a mask of walls alone sees no tile.
    EXPECT_FALSE(
        world.Raycast({2.0f, 2.0f}, {1.0f, 1.0f}, 100.0f, world.Layers().GetMask({"Wall"})).has_value());
}

TEST_F(WorldQueriesTest, NearestRayHonoursMaskDistanceAndDisabledColliders) {
    const ColliderId brick = Add({0.0f, 3.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    const ColliderId wall = Add({0.0f, 6.0f}, ShapeDef::Box({10.0f, 1.0f}), WallLayer);
    const std::uint32_t walls = world.Layers().GetMask({"Wall"});
    // The direction has length 2, yet the distance is expected in world units: 5.5 to the wall's
    // near face, not 2.75. The brick in front is passed over because of the mask.
    const auto hit = world.Raycast({0.0f, 0.0f}, {0.0f, 2.0f}, 50.0f, walls);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-5f);
    // The normal points back against the ray, out of the face that was hit.
    EXPECT_NEAR(hit->normal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-5f);
    EXPECT_EQ(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 50.0f, All)->collider, brick);
    // The wall's face is at 5.5, just out of reach of a ray 5 long.
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 5.0f, walls).has_value());
    // A disabled brick neither stops a ray that crosses it nor claims one that starts at its
    // centre, as the second check does from (0, 3).
    world.SetColliderEnabled(brick, false);
    EXPECT_EQ(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 50.0f, All)->collider, wall);
    EXPECT_EQ(world.Raycast({0.0f, 3.0f}, {0.0f, 1.0f}, 50.0f, All)->collider, wall);
    // Degenerate rays never reach Box2D's asserts.
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 50.0f, All).has_value());
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f, All).has_value());
    EXPECT_FALSE(world.Raycast({NAN, 0.0f}, {0.0f, 1.0f}, 50.0f, All).has_value());
    // An infinite length is a valid request, unlike a zero one, and still finds the wall.
    EXPECT_TRUE(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, INFINITY, All).has_value());
    // The length is above zero, but its square underflows to zero in float, so a comparison of the
    // length with zero does not catch this case.
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 1e-30f, All).has_value());
    EXPECT_FALSE(world.Raycast({1e30f, 0.0f}, {0.0f, 1.0f}, 1.0f, All).has_value());
    EXPECT_TRUE(world.LinecastAll({1e30f, 0.0f}, {1e30f, 0.0f}, All).empty());
}

// The colliders are created out of distance order, third before second, so creation order cannot
// pass for sorting by distance.
TEST_F(WorldQueriesTest, LinecastAllCollectsEveryHitNearestFirst) {
    const ColliderId first = Add({0.0f, 0.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    const ColliderId third = Add({0.0f, 4.0f}, ShapeDef::Circle(0.5f), BrickLayer);
    const ColliderId second = Add({0.0f, 2.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    Add({0.0f, 3.0f}, ShapeDef::Box({1.0f, 1.0f}), WallLayer);
    const ColliderId disabled = Add({0.0f, 5.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    world.SetColliderEnabled(disabled, false);
    Add({0.0f, 9.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);  // beyond the end point

    // The line starts inside the first box, hence 0; the second box begins at 2 - 0.5 = 1.5 and
    // the circle at 4 - 0.5 = 3.5. The wall at 3 fails the mask, and the box at 5 is in range but
    // disabled.
    const auto hits = world.LinecastAll({0.0f, 0.0f}, {0.0f, 6.0f}, 1u << BrickLayer);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, second);
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-5f);
    EXPECT_EQ(hits[2].collider, third);
    EXPECT_NEAR(hits[2].distance, 3.5f, 1e-5f);
    // A line of no length acts as a point test here: only the box centred on (0, 2) contains the
    // point.
    EXPECT_EQ(world.LinecastAll({0.0f, 2.0f}, {0.0f, 2.0f}, All).size(), 1u);
}

TEST_F(WorldQueriesTest, BoxOverlapIsExactAtACorner) {
    // Query box spans (-0.8, -0.8) to (0.8, 0.8). Every shape below has bounds reaching into it
    // near the corner (0.8, 0.8); only those whose outline does are reported.
    const ColliderId circleOut =
        Add({0.9f, 0.9f}, ShapeDef::Circle(0.14f), BrickLayer);  // 0.1414 from the corner
    // The centre is 0.1414 from the corner (-0.8, 0.8), so a radius of 0.15 just reaches it, where
    // 0.14 above falls short.
    const ColliderId circleIn = Add({-0.9f, 0.9f}, ShapeDef::Circle(0.15f), BrickLayer);
    // Turned by 45 degrees, the box shows a flat side to the corner, only 0.1 from its centre and
    // short of the needed 0.1414. Its bounds still reach in, to 0.9 - 0.1414 = 0.7586. The larger
    // diamond has 0.15 and gets there.
    const ColliderId diamondOut = Add({0.9f, -0.9f}, ShapeDef::Box({0.2f, 0.2f}), BrickLayer, b2_pi / 4.0f);
    const ColliderId diamondIn = Add({-0.9f, -0.9f}, ShapeDef::Box({0.3f, 0.3f}), BrickLayer, b2_pi / 4.0f);
    // Skin-deep: Box2D's own test would call these touching.
    const ColliderId nearEdge = Add({1.305f, 0.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    // Its right edge is at -1.3 + 0.5 = -0.8, exactly the query's left edge. A gap of zero counts
    // as overlap, while nearEdge begins at 0.805 and stays out.
    const ColliderId sharedEdge = Add({-1.3f, 0.0f}, ShapeDef::Box({1.0f, 1.0f}), BrickLayer);
    const ColliderId wrongLayer = Add({0.0f, 0.0f}, ShapeDef::Box({0.2f, 0.2f}), WallLayer);

    // The vectors are compared in order, so the ids are expected in the order in which the
    // colliders were created.
    const auto found = world.OverlapBox({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, 1u << BrickLayer);
    EXPECT_EQ(found, (std::vector<ColliderId>{circleIn, diamondIn, sharedEdge}));
    EXPECT_EQ(world.OverlapBox({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, All),
              (std::vector<ColliderId>{circleIn, diamondIn, sharedEdge, wrongLayer}));
    (void)circleOut;
    (void)diamondOut;
    (void)nearEdge;

    world.SetColliderEnabled(circleIn, false);
    EXPECT_EQ(world.OverlapBox({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, 1u << BrickLayer),
              (std::vector<ColliderId>{diamondIn, sharedEdge}));
    // Shapes left out above are found once a query really touches them, so their absence came from
    // the geometry and not from a failed setup.
    EXPECT_EQ(world.OverlapCircle({0.9f, 0.9f}, 0.01f, All), std::vector<ColliderId>{circleOut});
    EXPECT_EQ(world.OverlapPoint({1.305f, 0.4999f}, All), std::vector<ColliderId>{nearEdge});
}

// Sensors take part in queries by default; the switch hides them from overlaps and rays alike.
TEST_F(WorldQueriesTest, TriggersAreFoundUnlessQueriesSkipThem) {
    const ColliderId area = Add({0.0f, 0.0f}, ShapeDef::Box({2.0f, 2.0f}), 0, 0.0f, true);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, All), std::vector<ColliderId>{area});
    world.SetQueriesHitTriggers(false);
    EXPECT_TRUE(world.OverlapPoint({0.0f, 0.0f}, All).empty());
    // Without the switch this ray would enter the area at y = -1, well within its length of 10.
    EXPECT_FALSE(world.Raycast({0.0f, -5.0f}, {0.0f, 1.0f}, 10.0f, All).has_value());
}

}  // namespace
}  // namespace engine
