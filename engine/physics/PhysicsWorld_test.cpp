/*
 * Exercises PhysicsWorld through its public calls: bouncing, layer filtering, sensors, event
 * order, moved static bodies and bad input. The Scene fixture owns a world without gravity, offers
 * short ways to add bodies and colliders, and collects the dispatched events after each step. A
 * typical test builds a scene, steps it and then counts events per collider pair or compares
 * velocities. Tests that need to act between a step and its dispatch call the world directly
 * instead of going through Scene::Step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

// 50 steps make one second, so a ball at 10 units per second moves 0.2 per step.
constexpr float Dt = 0.02f;
constexpr int BallLayer = 8;

// Kept apart from the gtest fixture so that a test can also create scenes of its own, as the event
// order test does to compare two fresh worlds.
struct Scene {
    PhysicsWorld world{{0.0f, 0.0f}};
    // Never cleared by the scene, so Count gives totals since the start of the test and not since
    // the last step.
    std::vector<PhysicsEvent> events;

    BodyId Body(BodyType type, b2Vec2 position) {
        BodyDef def;
        def.type = type;
        def.position = position;
        def.fixedRotation = true;
        return world.CreateBody(def);
    }

    ColliderId Box(BodyId body, b2Vec2 size, bool sensor = false, int layer = 0) {
        ColliderDef def;
        def.shape = ShapeDef::Box(size);
        def.isSensor = sensor;
        def.layer = layer;
        def.friction = 0.0f;
        def.restitution = 1.0f;
        return world.CreateCollider(body, def);
    }

    ColliderId Circle(BodyId body, float radius, int layer = 0) {
        ColliderDef def;
        def.shape = ShapeDef::Circle(radius);
        def.layer = layer;
        def.friction = 0.0f;
        def.restitution = 1.0f;
        return world.CreateCollider(body, def);
    }

    // Balls have radius 0.1 and sit on BallLayer. The collider id is handed out through the
    // pointer for tests that match events against it; null means the caller does not need it.
    BodyId Ball(b2Vec2 position, b2Vec2 velocity, ColliderId* collider = nullptr) {
        const BodyId body = Body(BodyType::Dynamic, position);
        const ColliderId id = Circle(body, 0.1f, BallLayer);
        if (collider != nullptr) {
            *collider = id;
        }
        world.SetLinearVelocity(body, velocity);
        return body;
    }

    // A closed 10 x 10 box of walls around the origin.
    void Walls() {
        // The inner face lies at -5.5 + 0.5 = -5, so a ball of radius 0.1 turns around with its
        // centre near -4.9. A length of 12 reaches past the corners and leaves no gap there.
        Box(Body(BodyType::Static, {-5.5f, 0.0f}), {1.0f, 12.0f});
        Box(Body(BodyType::Static, {5.5f, 0.0f}), {1.0f, 12.0f});
        Box(Body(BodyType::Static, {0.0f, 5.5f}), {12.0f, 1.0f});
        Box(Body(BodyType::Static, {0.0f, -5.5f}), {12.0f, 1.0f});
    }

    // Dispatches after each single step, so the collected events stay in the order of the steps
    // that raised them.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Step(Dt);
            world.DispatchEvents([&](const PhysicsEvent& e) { events.push_back(e); });
        }
    }

    // Accepts the pair in either order, so callers need not know which collider an event names
    // first.
    int Count(PhysicsEventType type, ColliderId a, ColliderId b) const {
        int count = 0;
        for (const PhysicsEvent& e : events) {
            count += e.type == type && ((e.a == a && e.b == b) || (e.a == b && e.b == a)) ? 1 : 0;
        }
        return count;
    }
};

class PhysicsWorldTest : public ::testing::Test, public Scene {};

TEST_F(PhysicsWorldTest, BallBouncingBetweenWallsKeepsItsSpeed) {
    // All three velocities have a length of about 13, and 500 steps cover 10 seconds, or roughly
    // 130 units of travel with many bounces.
    Walls();
    // Steep and shallow angles: the shallow side hits are below Box2D's default bounce threshold.
    for (const b2Vec2 velocity : {b2Vec2(9.0f, 9.38f), b2Vec2(0.15f, 12.999f), b2Vec2(12.924f, 1.4f)}) {
        const BodyId ball = Ball({0.0f, 0.0f}, velocity);
        Step(500);
        EXPECT_NEAR(world.LinearVelocity(ball).Length(), velocity.Length(), 1e-3f);
        // Removes the ball so that the next one, which also starts at the origin, has the box to
        // itself.
        world.DestroyBody(ball);
    }
}

TEST_F(PhysicsWorldTest, ShallowHitOnASideWallReversesTheSmallComponent) {
    Walls();
    // The ball touches at about x = 4.9, so the gap is 0.01. At 0.15 units per second it closes by
    // 0.003 per step and is gone after about 4 of the 10 steps. Upward it travels only about 2.6,
    // far from the top wall.
    const BodyId ball = Ball({4.89f, 0.0f}, {0.15f, 12.999f});
    Step(10);
    EXPECT_NEAR(world.LinearVelocity(ball).x, -0.15f, 1e-3f);
}

TEST_F(PhysicsWorldTest, ContactHandlersSeePostBounceVelocitiesAndCanOverwriteThem) {
    Walls();
    ColliderId ballCollider;
    const BodyId ball = Ball({4.0f, 0.0f}, {10.0f, 1.0f}, &ballCollider);
    std::vector<b2Vec2> seen;
    // The gap of 0.9 closes at 0.2 per step, so the hit comes after about 5 steps; 20 is just an
    // upper limit. The loop ends with the first hit.
    for (int i = 0; i < 20 && seen.empty(); ++i) {
        world.Step(Dt);
        world.DispatchEvents([&](const PhysicsEvent& e) {
            if (e.type == PhysicsEventType::ContactBegin && (e.a == ballCollider || e.b == ballCollider)) {
                seen.push_back(world.LinearVelocity(ball));
                // The new velocity is set while events are being dispatched. It has to reach the
                // body and not be replaced by the solver's bounce.
                world.SetLinearVelocity(ball, {-13.0f, 0.0f});
            }
        });
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x, -10.0f, 1e-3f);
    EXPECT_NEAR(seen[0].y, 1.0f, 1e-3f);
    // One more step shows that the written velocity survives into the simulation and is not just
    // returned by the getter.
    Step();
    EXPECT_NEAR(world.LinearVelocity(ball).x, -13.0f, 1e-4f);
    EXPECT_NEAR(world.LinearVelocity(ball).y, 0.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, BallsOnALayerThatIgnoresItselfNeverTouch) {
    world.SetLayerCollision(BallLayer, BallLayer, false);
    Walls();
    ColliderId left;
    ColliderId right;
    // The two balls start 4 apart and close at 20 units per second, so they pass through each
    // other after about 0.2 s, well within the 200 steps.
    const BodyId a = Ball({-2.0f, 0.0f}, {10.0f, 0.0f}, &left);
    Ball({2.0f, 0.0f}, {-10.0f, 0.0f}, &right);
    // A resting ball overlapping a moving one from the start.
    ColliderId resting;
    // The centres are 0.05 apart and the radii add up to 0.2, so this pair overlaps before the
    // first step.
    Ball({-2.05f, 0.0f}, {0.0f, 0.0f}, &resting);
    Step(200);
    EXPECT_EQ(Count(PhysicsEventType::ContactBegin, left, right), 0);
    EXPECT_EQ(Count(PhysicsEventType::ContactBegin, left, resting), 0);
    EXPECT_GT(events.size(), 0u);  // walls are still hit
    // An unchanged speed also rules out a silent push from another ball, which the event counts
    // alone would not show.
    EXPECT_NEAR(world.LinearVelocity(a).Length(), 10.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, EventsComeInTheSameOrderOnEveryRun) {
    // Each call builds its own Scene, so no state of the fixture's world can carry over between
    // the runs.
    auto run = [](std::vector<PhysicsEvent>& out) {
        Scene scene;
        scene.Walls();
        for (int i = 0; i < 20; ++i) {
            // Neighbours start about 0.41 apart, more than two radii, so no ball begins inside
            // another. The angles fan out in steps of 0.3 radians at speed 13.
            scene.Ball({-4.0f + 0.4f * static_cast<float>(i), 0.1f * static_cast<float>(i)},
                       {std::cos(0.3f * static_cast<float>(i)) * 13.0f,
                        std::sin(0.3f * static_cast<float>(i)) * 13.0f});
        }
        // A sensor strip from y = -4.5 to -3.5 mixes trigger events in with the contacts.
        scene.Box(scene.Body(BodyType::Static, {0.0f, -4.0f}), {10.0f, 1.0f}, true);
        scene.Step(150);
        out = scene.events;
    };
    std::vector<PhysicsEvent> first;
    std::vector<PhysicsEvent> second;
    run(first);
    run(second);
    // Guards against an empty comparison: two runs without events would match as well.
    ASSERT_GT(first.size(), 50u);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].type, second[i].type);
        EXPECT_EQ(first[i].a, second[i].a);
        EXPECT_EQ(first[i].b, second[i].b);
        // Within an event the smaller id comes first, whichever way round the pair was found.
        EXPECT_LT(first[i].a, first[i].b);
    }
}

TEST_F(PhysicsWorldTest, StaticBodyMovedIntoASensorEntersOnceAndIsDrivenNotTeleported) {
    const ColliderId area = Box(Body(BodyType::Static, {0.0f, -3.0f}), {10.0f, 1.0f}, true);
    const BodyId brickBody = Body(BodyType::Static, {0.0f, 0.0f});
    const ColliderId brick = Box(brickBody, {0.7f, 0.7f});
    ColliderId ballCollider;
    // The brick's lower edge is at -0.35 and the ball's top at -0.351, so they start 0.001 apart
    // and the first move brings them together.
    const BodyId ball = Ball({0.0f, -0.451f}, {0.0f, 0.0f}, &ballCollider);
    Step();
    // Field steps down by 0.715 in 0.2 s, four times: the brick reaches y = -2.86.
    for (int move = 0; move < 4; ++move) {
        const float from = -0.715f * static_cast<float>(move);
        for (int i = 1; i <= 10; ++i) {
            // Moves 0.0715 per step, which is 3.575 units per second. The target is set again
            // before every step.
            world.MoveTo(brickBody, {0.0f, from - 0.0715f * static_cast<float>(i)}, 0.0f);
            Step();
        }
    }
    EXPECT_NEAR(world.Position(brickBody).y, -2.86f, 1e-4f);
    // The area's upper edge is at -2.5, so the brick enters once its centre drops below -2.15,
    // during the last of the four moves. Forty small moves must still give a single enter.
    EXPECT_EQ(Count(PhysicsEventType::TriggerEnter, area, brick), 1);
    EXPECT_EQ(Count(PhysicsEventType::TriggerExit, area, brick), 0);
    // The ball below was pushed with the brick's speed, not nudged out of an overlap.
    EXPECT_EQ(Count(PhysicsEventType::ContactBegin, brick, ballCollider), 1);
    // The brick travels at 3.575, so a ball really struck by it must fall faster than 3. Mere
    // separation of an overlap would leave it much slower.
    EXPECT_LT(world.LinearVelocity(ball).y, -3.0f);
    // Left alone, a static body stays put.
    Step(5);
    EXPECT_NEAR(world.Position(brickBody).y, -2.86f, 1e-4f);
    // Five steps without a new target must leave no speed behind from the last move.
    EXPECT_EQ(world.LinearVelocity(brickBody).LengthSquared(), 0.0f);
}

TEST_F(PhysicsWorldTest, StaticBodyStartingToMoveDoesNotRepeatATouchingContact) {
    world.SetGravity({0.0f, -9.81f});
    const BodyId groundBody = Body(BodyType::Static, {0.0f, 0.0f});
    ColliderDef def;
    def.shape = ShapeDef::Box({4.0f, 1.0f});
    const ColliderId ground = world.CreateCollider(groundBody, def);
    def.shape = ShapeDef::Circle(0.25f);
    // The definition is reused, so ground and ball differ in shape but share the default material.
    // At y = 0.75 the ball just rests on the ground's top edge at 0.5.
    const ColliderId ball = world.CreateCollider(Body(BodyType::Dynamic, {0.0f, 0.75f}), def);
    Step(30);
    ASSERT_EQ(Count(PhysicsEventType::ContactBegin, ground, ball), 1);
    for (int i = 1; i <= 20; ++i) {
        // Slides the ground 0.01 per step under the resting ball, so the two keep touching
        // throughout.
        world.MoveTo(groundBody, {0.01f * static_cast<float>(i), 0.0f}, 0.0f);
        Step();
    }
    EXPECT_EQ(Count(PhysicsEventType::ContactBegin, ground, ball), 1);
}

// One row of the sensor table: the actions run in order, then the total enters and exits are
// compared.
struct SensorCase {
    const char* name;
    std::vector<const char*> actions;
    int enters;
    int exits;
};

// gtest finds this by argument-dependent lookup and prints the name in messages instead of raw
// bytes.
void PrintTo(const SensorCase& sensorCase, std::ostream* out) {
    *out << sensorCase.name;
}

class SensorSequenceTest : public PhysicsWorldTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorSequenceTest, CountsFollowEnableAndSimulationChanges) {
    const BodyId areaBody = Body(BodyType::Static, {0.0f, 0.0f});
    const ColliderId area = Box(areaBody, {4.0f, 4.0f}, true);
    const BodyId brickBody = Body(BodyType::Kinematic, {0.0f, 0.0f});
    const ColliderId brick = Box(brickBody, {0.7f, 0.7f});
    // Copying into std::string makes the comparisons below look at the text; two const char* would
    // compare addresses.
    for (const std::string action : GetParam().actions) {
        if (action == "step") {
            Step();
        } else if (action == "disable") {
            world.SetColliderEnabled(brick, false);
        } else if (action == "enable") {
            world.SetColliderEnabled(brick, true);
        } else if (action == "disable area") {
            world.SetColliderEnabled(area, false);
        } else if (action == "enable area") {
            world.SetColliderEnabled(area, true);
        } else if (action == "unsimulate") {
            world.SetSimulated(brickBody, false);
        } else if (action == "simulate") {
            world.SetSimulated(brickBody, true);
        } else if (action == "out") {
            // The area reaches from -2 to 2, so x = 10 is well outside it.
            world.SetPose(brickBody, {10.0f, 0.0f}, 0.0f);
        } else if (action == "in") {
            world.SetPose(brickBody, {0.0f, 0.0f}, 0.0f);
        } else if (action == "step, destroy before dispatch") {
            // Does by hand what Scene::Step does, with the destruction placed between the step
            // that raises the event and the dispatch that would deliver it.
            world.Step(Dt);
            world.DestroyCollider(brick);
            world.DispatchEvents([&](const PhysicsEvent& e) { events.push_back(e); });
        } else {
            // A misspelt action fails the test instead of being skipped. FAIL also returns from
            // the test body.
            FAIL() << "unknown action " << action;
        }
    }
    int enters = 0;
    int exits = 0;
    for (const PhysicsEvent& e : events) {
        // The area was created first and there is just one pair in the scene, so any other ids
        // mean a stray event.
        ASSERT_EQ(e.a, area);
        ASSERT_EQ(e.b, brick);
        enters += e.type == PhysicsEventType::TriggerEnter ? 1 : 0;
        exits += e.type == PhysicsEventType::TriggerExit ? 1 : 0;
    }
    EXPECT_EQ(enters, GetParam().enters);
    EXPECT_EQ(exits, GetParam().exits);
}

// Switching a collider off ends the overlap silently, and switching it on again starts a new one.
// In ReEnableInsideEntersAgain the first step enters, the disabled step reports nothing, and the
// step after enabling enters again: 2 enters, 0 exits. Only a brick that leaves while active
// raises an exit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SensorSequenceTest,
    ::testing::Values(
        SensorCase{"InsideStaysEnteredOnce", {"step", "step", "step"}, 1, 0},
        SensorCase{"LeavingExits", {"step", "out", "step", "in", "step"}, 2, 1},
        SensorCase{"DisableRaisesNoExit", {"step", "disable", "step", "step"}, 1, 0},
        SensorCase{"ReEnableInsideEntersAgain", {"step", "disable", "step", "enable", "step", "step"}, 2, 0},
        SensorCase{"DisableAndEnableWithinOneFrameEntersAgain", {"step", "disable", "enable", "step"}, 2, 0},
        SensorCase{
            "DisabledWhileLeavingNeverExits", {"step", "disable", "out", "step", "enable", "step"}, 1, 0},
        SensorCase{
            "DisablingTheAreaRaisesNoExit", {"step", "disable area", "step", "enable area", "step"}, 2, 0},
        SensorCase{
            "LeavingTheSimulationRaisesNoExit", {"step", "unsimulate", "step", "simulate", "step"}, 2, 0},
        SensorCase{
            "DestroyedBeforeDispatchIsNeverReported", {"step, destroy before dispatch", "step"}, 0, 0}),
    [](const ::testing::TestParamInfo<SensorCase>& sensorCase) {
        // gtest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite.
        return std::string(sensorCase.param.name);
    });

TEST_F(PhysicsWorldTest, HandlersMayDestroyColliderNamedByLaterEvents) {
    const ColliderId area = Box(Body(BodyType::Static, {0.0f, 0.0f}), {4.0f, 4.0f}, true);
    const BodyId first = Body(BodyType::Static, {0.0f, 0.0f});
    const ColliderId firstBrick = Box(first, {0.5f, 0.5f});
    const ColliderId secondBrick = Box(Body(BodyType::Static, {1.0f, 0.0f}), {0.5f, 0.5f});
    // Steps the world directly so that both enter events are still waiting when the handler runs.
    world.Step(Dt);
    std::vector<ColliderId> reported;
    world.DispatchEvents([&](const PhysicsEvent& e) {
        reported.push_back(e.b);
        // The first handler call destroys the brick named by the second event. That event must
        // then be dropped, which is why a single id is reported.
        world.DestroyBody(world.BodyOf(secondBrick));
        world.Step(Dt);  // refused: no stepping from a handler
    });
    EXPECT_EQ(reported, std::vector<ColliderId>{firstBrick});
    EXPECT_FALSE(world.IsAlive(secondBrick));
    EXPECT_TRUE(world.IsInside(area, firstBrick));
    // The dropped event must not stay in the queue, and the refused step must not have added any.
    EXPECT_EQ(world.PendingEventCount(), 0u);
}

TEST_F(PhysicsWorldTest, TwoTriggersSeeEachOtherOnce) {
    const ColliderId area = Box(Body(BodyType::Static, {0.0f, 0.0f}), {4.0f, 4.0f}, true);
    const BodyId boosterBody = Body(BodyType::Kinematic, {0.0f, 1.0f});
    const ColliderId booster = Box(boosterBody, {0.5f, 0.5f}, true);
    Step(3);
    EXPECT_EQ(Count(PhysicsEventType::TriggerEnter, area, booster), 1);
    // 100 units per second is 2 per step, so after 3 steps the booster is at y = 7, beyond the
    // area's edge at 2.
    world.SetLinearVelocity(boosterBody, {0.0f, 100.0f});
    Step(3);
    EXPECT_EQ(Count(PhysicsEventType::TriggerExit, area, booster), 1);
}

TEST_F(PhysicsWorldTest, MatrixAndOwnBodyFilterTriggers) {
    constexpr int WallLayer = 9;
    world.SetLayerCollision(WallLayer, 0, false);
    const BodyId areaBody = Body(BodyType::Static, {0.0f, 0.0f});
    Box(areaBody, {4.0f, 4.0f}, true);
    Box(areaBody, {1.0f, 1.0f});  // a solid collider on the area's own body
    Box(Body(BodyType::Static, {0.0f, 0.0f}), {1.0f, 1.0f}, false, WallLayer);
    Step(2);
    // Both overlaps are real but filtered: one by the matrix, the other because the two colliders
    // share a body.
    EXPECT_TRUE(events.empty());
    world.SetLayerCollision(WallLayer, 0, true);
    Step();
    // The wall was inside the area all along, so allowing the layers is enough to raise its enter
    // in the next step. The collider on the area's own body still stays silent, hence exactly one
    // event.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PhysicsWorldTest, InvalidShapesAreLoggedAndSkippedUntilRepaired) {
    LogCapture log;
    const BodyId body = Body(BodyType::Dynamic, {0.0f, 0.0f});
    const std::vector<ShapeDef> bad = {
        ShapeDef::Circle(0.0f),
        ShapeDef::Circle(std::nanf("")),
        ShapeDef::Box({0.0f, 1.0f}),
        ShapeDef::Polygon({{0, 0}, {1, 0}, {2, 0}}),
        ShapeDef::Polygon({{0, 0}, {1, 0}}),
    };
    for (const ShapeDef& shape : bad) {
        const ColliderId id = world.CreateCollider(body, ColliderDef{.shape = shape});
        // A collider with a bad shape still exists and keeps its id; it just cannot be found by a
        // query. That lets SetShape repair it later.
        EXPECT_TRUE(world.IsAlive(id));
        EXPECT_TRUE(world.OverlapPoint({0.5f, 0.1f}, 0xFFFFFFFFu).empty());
        world.DestroyCollider(id);
    }
    EXPECT_EQ(log.Count("Collider shape skipped"), 5);
    ColliderDef def;
    def.shape = ShapeDef::Circle(-1.0f);
    const ColliderId repaired = world.CreateCollider(body, def);
    EXPECT_EQ(log.Count("Collider shape skipped"), 6);
    // Going from one bad shape to another logs nothing new, so the count stays at 6.
    world.SetShape(repaired, ShapeDef::Circle(0.0f));
    EXPECT_EQ(log.Count("Collider shape skipped"), 6);  // still the same breakage
    world.SetShape(repaired, ShapeDef::Circle(1.0f));
    // The point is about 0.51 from the centre, inside the new radius of 1, so the repaired
    // collider is found.
    EXPECT_EQ(world.OverlapPoint({0.5f, 0.1f}, 0xFFFFFFFFu), std::vector<ColliderId>{repaired});
    Step(3);
    // A null body id yields a null collider id.
    EXPECT_TRUE(world.CreateCollider(BodyId{}, def).IsNull());
}

TEST_F(PhysicsWorldTest, BadStepsAndDeadIdsAreHarmless) {
    LogCapture log;
    world.Step(0.0f);
    world.Step(std::nanf(""));
    EXPECT_EQ(log.Count("Physics step skipped"), 2);
    const BodyId body = Body(BodyType::Dynamic, {0.0f, 0.0f});
    const ColliderId collider = Circle(body, 0.5f);
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsAlive(collider));
    const BodyId reused = Body(BodyType::Dynamic, {0.0f, 0.0f});
    // The slot is handed out again, yet the old id must stay dead, so an id is more than its
    // index.
    EXPECT_EQ(reused.index, body.index);
    EXPECT_FALSE(world.IsAlive(body));
    // Writing through the dead id must not reach the new body in the same slot, which the zero
    // velocity confirms.
    world.SetLinearVelocity(body, {1.0f, 0.0f});
    world.SetColliderEnabled(collider, true);
    EXPECT_EQ(world.LinearVelocity(reused).LengthSquared(), 0.0f);
    // Values Box2D would assert on fall back to harmless ones.
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.linearDamping = -1.0f;
    def.angularDamping = NAN;
    def.gravityScale = INFINITY;
    ColliderDef material;
    material.friction = -0.5f;
    material.restitution = NAN;
    material.density = -2.0f;
    world.CreateCollider(world.CreateBody(def), material);
    world.SetGravity({NAN, 0.0f});
    world.SetFriction(collider, -1.0f);
    Step(3);
    // A gravity containing NaN is refused and the previous value stays.
    EXPECT_EQ(world.Gravity().x, 0.0f);
}

}  // namespace
}  // namespace engine
