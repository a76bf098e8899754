/*
 * Runs small scenes through a real engine and physics system and checks what game code would see:
 * velocities, transforms, query results and listener calls. A fixture builds a world without
 * gravity, its helpers place walls, balls and trigger areas, and recorders append each call they
 * hear to one shared log. A test sets up its objects, advances whole frames of 20 ms, one physics
 * step each unless it changes the frame time or time scale, then compares the log and the poses.
 * Because calls are made inside the frame, after the solver, the log's order is the delivery
 * order, and several tests pin it exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Layer numbers double as bit positions in query masks: bricks on layer 14 are found with 1u <<
// 14, which is 16384.
constexpr int BallLayer = 8;
constexpr int WallLayer = 9;
constexpr int TileLayer = 10;
constexpr int BrickLayer = 14;

// Writes what its object hears as "<own object> <event> <other object>", and runs an optional
// reaction to contacts.
class Recorder final : public Component, public PhysicsListener {
public:
    // The log is held by reference, so recorders on different objects write into one list and
    // their relative order can be checked.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}

    void OnContactBegin(const Collision& collision) override {
        // The line is written before the reaction runs, so a reaction that throws or destroys
        // something still leaves its entry.
        _log.push_back(Name() + " contact " + collision.gameObject->Name() + " (" + collision.Tag() + ")");
        if (onContact) {
            onContact(collision);
        }
    }
    void OnTriggerEnter(Collider& other) override { _log.push_back(Name() + " enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { _log.push_back(Name() + " exit " + other.Name()); }

    // Empty unless a test sets it; set it before the frame in which the contact is expected.
    std::function<void(const Collision&)> onContact;

private:
    std::vector<std::string>& _log;
};

// A frame as long as the fixed step gives one physics step per frame, so frame counts convert
// directly to time: 10 frames are 0.2 s.
EngineOptions OneStepPerFrame() {
    EngineOptions options;
    options.frameTime = std::chrono::milliseconds{20};
    return options;
}

class PhysicsSceneTest : public ::testing::Test {
protected:
    // Declaration order matters: the physics system hooks into the engine and removes that hook in
    // its destructor, so it has to be declared after the engine and destroyed before it.
    Engine engine{OneStepPerFrame()};
    PhysicsSystem physics{engine};
    TweenDriver tweens{engine};
    World& world = engine.GetWorld();
    std::vector<std::string> log;

    PhysicsSceneTest() {
        // The system starts with gravity at -9.81; without it only contacts or a test's own calls
        // change a velocity, so speeds can be compared to a thousandth.
        physics.SetGravity({0.0f, 0.0f});
        physics.Layers().SetName(BallLayer, "Ball");
        physics.Layers().SetName(WallLayer, "Wall");
        physics.Layers().SetName(TileLayer, "EditorTile");
        physics.Layers().SetName(BrickLayer, "Brick");
        physics.SetLayerCollision(BallLayer, BallLayer, false);
    }

    GameObject& Object(const std::string& name, Vector2 position, int layer = 0,
                       GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    GameObject& Wall(const std::string& name, Vector2 center, Vector2 size) {
        GameObject& wall = Object(name, center, WallLayer);
        // Friction 0 and bounciness 1 match the ball's material: the pair gets bounciness max(1,
        // 1) = 1 and friction sqrt(0 * 0) = 0, so a hit reverses the normal component and keeps
        // the tangential one.
        wall.AddComponent<BoxCollider>(size).SetMaterial({0.0f, 1.0f});
        return wall;
    }

    // A closed 8 x 10 board around the origin.
    void Walls() {
        // The centre lies half a thickness outside the board: -4.3 + 0.3 puts the inner face at x
        // = -4. Top and bottom are 9.2 wide to cover the ends of the side walls.
        Wall("Left", {-4.3f, 0.0f}, {0.6f, 10.0f});
        Wall("Right", {4.3f, 0.0f}, {0.6f, 10.0f});
        Wall("Top", {0.0f, 5.3f}, {9.2f, 0.6f});
        Wall("Bottom", {0.0f, -5.3f}, {9.2f, 0.6f});
    }

    GameObject& Ball(const std::string& name, Vector2 position, Vector2 velocity) {
        GameObject& ball = Object(name, position, BallLayer);
        ball.SetTag("Ball");
        auto& body = ball.AddComponent<RigidBody>(BodyType::Dynamic);
        // With rotation frozen, no energy can go into spin, which the constant-speed checks rely
        // on.
        body.SetFreezeRotation(true);
        body.SetVelocity(velocity);
        // The radius of 0.1 makes a ball's centre turn back at 3.9, not at the wall's face at 4.
        ball.AddComponent<CircleCollider>(0.1f).SetMaterial({0.0f, 1.0f});
        return ball;
    }

    GameObject& Area(const std::string& name, Vector2 center, Vector2 size) {
        GameObject& area = Object(name, center);
        // The tag equals the name, but enter and exit lines print names only, so it does not show
        // in them.
        area.SetTag(name);
        area.AddComponent<BoxCollider>(size).SetTrigger(true);
        return area;
    }

    Recorder& Listen(GameObject& object) { return object.AddComponent<Recorder>(log); }

    // Compares whole lines, so the expected text must include the tag suffix for contacts and
    // leave it out for triggers.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    // Dereferences without a check: the object must have a RigidBody.
    static RigidBody& Body(GameObject& object) { return *object.GetComponent<RigidBody>(); }
};

TEST_F(PhysicsSceneTest, BallBouncingBetweenWallsKeepsItsSpeedAndCarriesItsTransform) {
    Walls();
    // The components give a speed of sqrt(12.924² + 1.4²), about 13; over 300 frames, or 6 s, the
    // ball travels some 78 units and hits the walls many times.
    GameObject& ball = Ball("Ball", {0.0f, 0.0f}, {12.924f, 1.4f});
    // It has 0.4 to go to the right wall at 0.15 per second, so it touches after about 2.7 s, at a
    // very shallow angle and a tiny normal speed.
    GameObject& slow = Ball("Slow side", {3.5f, 0.0f}, {0.15f, 12.999f});
    engine.StepFrames(300);
    for (GameObject* object : {&ball, &slow}) {
        const Vector2 position = object->GetTransform().Position().XY();
        EXPECT_NEAR(Body(*object).Velocity().Magnitude(), 13.0f, 1e-3f) << object->Name();
        // Exact equality is intended: after each step the body's position is copied into the
        // transform unchanged.
        EXPECT_EQ(position, Body(*object).Position());
        EXPECT_LT(std::fabs(position.x), 4.0f);
        EXPECT_LT(std::fabs(position.y), 5.0f);
    }
    // The shallow side hit was elastic: the small component came back reversed, not absorbed.
    EXPECT_NEAR(std::fabs(Body(slow).Velocity().x), 0.15f, 1e-3f);
}

TEST_F(PhysicsSceneTest, BothPartiesHearAContactAndTheBallReadsItsPostBounceVelocity) {
    Walls();
    // The gap to the wall is 4 - 3 - 0.1 = 0.9, covered at 10 per second in 0.09 s, so the hit
    // falls in the fifth of the ten frames.
    GameObject& ball = Ball("Ball", {3.0f, 0.0f}, {10.0f, 1.0f});
    std::vector<Vector2> seen;
    Listen(ball).onContact = [&](const Collision& collision) {
        if (collision.gameObject->Name() == "Right") {
            // Read before the rescale below, so the list holds what the solver left: x reversed, y
            // kept.
            seen.push_back(Body(ball).Velocity());
            Body(ball).SetVelocity(Body(ball).Velocity().Normalized() * 13.0f);
        }
    };
    Listen(*world.Find("Right"));
    engine.StepFrames(10);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x, -10.0f, 1e-3f);
    EXPECT_NEAR(seen[0].y, 1.0f, 1e-3f);
    EXPECT_NEAR(Body(ball).Velocity().Magnitude(), 13.0f, 1e-3f);
    // Each party is told about the other, one after the other; the wall comes first here, and the
    // line carries the tag of the party being reported.
    EXPECT_EQ(log, (std::vector<std::string>{"Right contact Ball (Ball)", "Ball contact Right (Untagged)"}));
}

TEST_F(PhysicsSceneTest, BallsNeverTouchEachOther) {
    Walls();
    GameObject& left = Ball("Left ball", {-2.0f, 0.0f}, {13.0f, 0.0f});
    GameObject& right = Ball("Right ball", {2.0f, 0.0f}, {-13.0f, 0.0f});
    // Starts exactly on top of the left ball, so an overlap present from the first step is covered
    // as well as a crossing at speed.
    Ball("Resting ball", {-2.0f, 0.0f}, {0.0f, 0.0f});
    Listen(left);
    Listen(right);
    engine.StepFrames(100);
    // Shows that contacts were recorded at all; with an empty log the loop below would pass
    // without testing anything.
    EXPECT_GT(Count("Left ball contact Right (Untagged)"), 0);
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("(Ball)"), std::string::npos) << line;
    }
}

struct TweenedBrickCase {
    const char* name;
    bool kinematicBody;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const TweenedBrickCase& brickCase, std::ostream* out) {
    *out << brickCase.name;
}

class TweenedBrickTest : public PhysicsSceneTest, public ::testing::WithParamInterface<TweenedBrickCase> {};

// The field steps down by 0.715 in 0.2 s (out-quad) four times; its brick (a child, as the
// block's body and collider are) reaches the fail area on the last step.
TEST_P(TweenedBrickTest, BrickMovedByItsParentsTweenEntersTheFailAreaOnceAndPushesWhatItMeets) {
    // The area's top edge is at -3.2 + 0.25 = -2.95. After three moves the brick's lower edge is
    // at -2.145 - 0.325 = -2.47, still above it; after the fourth it is at -3.185, inside.
    Listen(Area("FailArea", {0.0f, -3.2f}, {7.0f, 0.5f}));
    GameObject& field = Object("Field", {0.0f, 0.0f});
    GameObject& brick = Object("Brick", {0.0f, 0.0f}, BrickLayer, &field);
    // Either way the brick is first placed and from then on driven towards its transform's pose,
    // so both cases must meet the same expectations.
    if (GetParam().kinematicBody) {
        brick.AddComponent<RigidBody>(BodyType::Kinematic);
    }
    brick.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    Listen(brick);
    // The ball's top is at -0.34 and the brick's lower edge at -0.325, a gap of 0.015, so the
    // first moving step already meets it, while the out-quad ease is at its fastest.
    GameObject& ball = Ball("Ball", {0.0f, -0.44f}, {0.0f, 0.0f});
    for (int move = 1; move <= 4; ++move) {
        // Targets are absolute and each delay equals the end of the move before, so the four moves
        // run back to back from 0 to 0.8 s; the 80 frames cover 1.6 s and leave the brick at rest.
        Tweens::MoveY(field.GetTransform(), -0.715f * static_cast<float>(move), 0.2f)
            .SetEase(Ease::OutQuad)
            .SetDelay(0.2f * static_cast<float>(move - 1));
    }
    engine.StepFrames(80);
    EXPECT_NEAR(brick.GetTransform().Position().y, -2.86f, 1e-4f);
    EXPECT_EQ(Count("FailArea enter Brick"), 1);
    EXPECT_EQ(Count("Brick enter FailArea"), 1);
    EXPECT_EQ(Count("FailArea exit Brick"), 0);
    EXPECT_EQ(Count("Brick contact Ball (Ball)"), 1);
    // Pushed with the brick's speed (and bounced off it), not nudged out of an overlap.
    EXPECT_LT(Body(ball).Velocity().y, -1.0f);
    // The tween owns the brick's transform: the physics never wrote it back.
    EXPECT_EQ(brick.GetTransform().LocalPosition().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TweenedBrickTest,
                         ::testing::Values(TweenedBrickCase{"KinematicBody", true},
                                           TweenedBrickCase{"ColliderOnly", false}),
                         [](const ::testing::TestParamInfo<TweenedBrickCase>& brickCase) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and made of letters and digits.
                             return std::string(brickCase.param.name);
                         });

struct WarningCase {
    const char* name;
    // Carried out in order; only "frame" advances the engine, so words between two frames act
    // within the same gap. They must match the strings compared in the test.
    std::vector<const char*> actions;
    // Counted on the area's side only; the brick has no recorder.
    int enters;
    int exits;
};

void PrintTo(const WarningCase& warningCase, std::ostream* out) {
    *out << warningCase.name;
}

class WarningAreaTest : public PhysicsSceneTest, public ::testing::WithParamInterface<WarningCase> {};

// The warning count balances only if disabling raises no exit and re-enabling inside enters.
TEST_P(WarningAreaTest, DisableAndReEnableInsideTheAreaGiveTheExpectedCounts) {
    Listen(Area("WarningArea", {0.0f, 0.0f}, {7.0f, 2.0f}));
    GameObject& brick = Object("Brick", {0.0f, 0.0f}, BrickLayer);
    auto& collider = brick.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    for (const std::string action : GetParam().actions) {
        if (action == "frame") {
            engine.Step();
        } else if (action == "disable") {
            // Raises no exit, yet ends the overlap: enabling again inside the area counts as a new
            // enter even when no frame ran in between.
            collider.SetEnabled(false);
        } else if (action == "enable") {
            collider.SetEnabled(true);
        } else if (action == "deactivate") {
            brick.SetActive(false);
        } else if (action == "activate") {
            brick.SetActive(true);
        } else if (action == "out") {
            // The brick's lower edge goes to 3 - 0.325 = 2.675, well above the area's top edge at
            // 1.
            brick.GetTransform().SetPosition(Vector2{0.0f, 3.0f});
        } else if (action == "destroy") {
            // Only "frame" may follow this in a sequence, since the brick and its collider go away
            // with the frames that come after.
            world.Destroy(brick);
        }
    }
    EXPECT_EQ(Count("WarningArea enter Brick"), GetParam().enters);
    EXPECT_EQ(Count("WarningArea exit Brick"), GetParam().exits);
}

// For example, "ReEnabled" enters on the first frame, falls silent when disabled and enters again
// on return: 2 enters, 0 exits. "DisabledThenMovedOut" is enabled again outside, so it stays at 1
// and 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WarningAreaTest,
    ::testing::Values(
        WarningCase{"Inside", {"frame", "frame", "frame"}, 1, 0},
        WarningCase{"MovedOut", {"frame", "out", "frame", "frame"}, 1, 1},
        WarningCase{"Disabled", {"frame", "disable", "frame", "frame"}, 1, 0},
        WarningCase{"ReEnabled", {"frame", "disable", "frame", "enable", "frame", "frame"}, 2, 0},
        WarningCase{"ReEnabledInTheSameFrame", {"frame", "disable", "enable", "frame"}, 2, 0},
        WarningCase{"ReActivated", {"frame", "deactivate", "frame", "activate", "frame"}, 2, 0},
        WarningCase{"DisabledThenMovedOut", {"frame", "disable", "out", "frame", "enable", "frame"}, 1, 0},
        WarningCase{"Destroyed", {"frame", "destroy", "frame", "frame"}, 1, 0}),
    [](const ::testing::TestParamInfo<WarningCase>& warningCase) {
        return std::string(warningCase.param.name);
    });

TEST_F(PhysicsSceneTest, DesignerRayFromInsideATileReportsThatTile) {
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            GameObject& tile =
                Object("Tile " + std::to_string(x) + "," + std::to_string(y),
                       {0.715f * static_cast<float>(x), 0.715f * static_cast<float>(y)}, TileLayer);
            tile.AddComponent<BoxCollider>(Vector2{0.715f, 0.715f});
        }
    }
    Wall("Wall", {0.0f, 8.0f}, {10.0f, 1.0f});
    const std::uint32_t tiles = physics.Layers().GetMask({"EditorTile"});
    // Tile 2,1 is centred on (1.43, 0.715) and spans 1.0725 to 1.7875 by 0.3575 to 1.0725, so the
    // origin lies inside it. The ray goes on through other tiles, which must not be reported in
    // its place.
    const auto pick = physics.Raycast({1.5f, 0.8f}, {1.0f, 1.0f}, 100.0f, tiles);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->collider->Name(), "Tile 2,1");
    // The aiming ray only sees walls, and reports where it hits them.
    const auto aim = physics.Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 50.0f, physics.Layers().GetMask({"Wall"}));
    ASSERT_TRUE(aim.has_value());
    EXPECT_EQ(aim->collider->Name(), "Wall");
    EXPECT_NEAR(aim->point.y, 7.5f, 1e-5f);
}

TEST_F(PhysicsSceneTest, BoxOverlapIsExactAtACornerAndFollowsScale) {
    auto brick = [&](const std::string& name, Vector2 position, float angle, float scale) -> GameObject& {
        GameObject& object = Object(name, position, BrickLayer);
        object.GetTransform().SetAngle(angle);
        object.GetTransform().SetLocalScale({scale, scale, 1.0f});
        object.AddComponent<BoxCollider>(Vector2{0.2f, 0.2f});
        return object;
    };
    // The query box reaches to 0.8. The diamond's leftmost corner is at 0.9 - 0.1414 = 0.7586, so
    // a test of bounding boxes alone would wrongly count it.
    brick("Diamond out", {0.9f, 0.9f}, 45.0f, 1.0f);  // corner gap 0.0414 on the diagonal
    // Its face now lies 0.15 from its centre, while the query's corner is 0.1414 away, so they
    // overlap by less than 0.01.
    brick("Diamond in", {-0.9f, 0.9f}, 45.0f, 1.5f);
    // Halved, its near edges are at 0.9 - 0.05 = 0.85, outside; at full scale it would touch like
    // the next one.
    brick("Small", {0.9f, -0.9f}, 0.0f, 0.5f);
    // The edges meet at 0.9 - 0.1 = 0.8 exactly, and touching counts as overlapping.
    brick("Touching", {-0.9f, -0.9f}, 0.0f, 1.0f);
    // Stops at 0.85 - 0.04 = 0.81, just outside, while the wedge's tip below reaches down to 0.95
    // - 0.2 = 0.75.
    Object("Ball sized", {0.85f, 0.0f}, BrickLayer).AddComponent<CircleCollider>(0.04f);
    Object("Wedge", {0.0f, 0.95f}, BrickLayer)
        .AddComponent<PolygonCollider>(std::vector<Vector2>{{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.0f, -0.2f}});
    engine.Step();
    std::vector<std::string> names;
    for (Collider* collider : physics.OverlapBoxAll({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, 1u << BrickLayer)) {
        names.push_back(collider->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Diamond in", "Touching", "Wedge"}));
    // Grown, the outer diamond reaches in once a step has carried the new scale over.
    world.Find("Diamond out")->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    // Queries do not refresh colliders from their transforms, so the old size still answers here.
    EXPECT_EQ(physics.OverlapBoxAll({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, 1u << BrickLayer).size(), 3u);
    engine.Step();
    EXPECT_EQ(physics.OverlapBoxAll({0.0f, 0.0f}, {1.6f, 1.6f}, 0.0f, 1u << BrickLayer).size(), 4u);
}

TEST_F(PhysicsSceneTest, DestroyedObjectsLeaveTheWorldAtOnceAndAreNeverReported) {
    Walls();
    GameObject& brick = Object("Brick", {0.0f, 2.0f}, BrickLayer);
    brick.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    Listen(brick).onContact = [&](const Collision&) { world.Destroy(brick); };
    // Both balls reach the brick in the same step; the second one's contact comes after the
    // brick asked for its destruction.
    GameObject& first = Ball("First", {-0.2f, 1.4f}, {0.0f, 5.0f});
    GameObject& second = Ball("Second", {0.2f, 1.4f}, {0.0f, 5.0f});
    Listen(first);
    Listen(second);
    // A third ball arrives a step later within the same frame (four steps per frame).
    GameObject& late = Ball("Late", {0.0f, 1.3f}, {0.0f, 5.0f});
    Listen(late);
    engine.SetFrameTime(std::chrono::milliseconds{80});
    const ObjectRef<GameObject> brickRef(brick);
    // The weak reference ends the loop when the brick is gone; the frame limit ends it if that
    // does not happen.
    while (brickRef && engine.Clock().FrameCount() < 20) {
        // Queries switch off whatever awaits destruction before they look, so the point must be
        // empty as soon as the request is made, not only once the object is gone.
        EXPECT_EQ(physics.OverlapPoint({0.0f, 2.0f}, 1u << BrickLayer) != nullptr,
                  !brickRef->IsDestroyRequested());
        engine.Step();
    }
    EXPECT_EQ(Count("Brick contact First (Ball)"), 1);
    EXPECT_EQ(Count("First contact Brick (Untagged)"), 1);
    EXPECT_EQ(Count("Brick contact Second (Ball)"), 0);
    EXPECT_EQ(Count("Second contact Brick (Untagged)"), 0);
    EXPECT_EQ(Count("Late contact Brick (Untagged)"), 0);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 2.0f}), nullptr);
    EXPECT_GT(Body(late).Velocity().y, 0.0f);
}

// Moves the objects it is given out from under their parent in the frame's update, after the
// step has run.
class MoveOutOnUpdate final : public Component {
public:
    void Update() override {
        for (GameObject* object : objects) {
            object->GetTransform().SetParent(nullptr);
        }
        // Cleared so that each object is moved once and no pointer is kept past that frame.
        objects.clear();
    }
    std::vector<GameObject*> objects;
};

// The listeners after the first are held weakly: one that an earlier handler destroys at once is
// skipped, the rest still hear.
TEST_F(PhysicsSceneTest, AListenerAnEarlierOneDestroysAtOnceHearsNothing) {
    Walls();
    GameObject& brick = Object("Brick", {0.0f, 2.0f}, BrickLayer);
    brick.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    Recorder& first = Listen(brick);
    Recorder& second = Listen(brick);
    Listen(brick);
    // The list of listeners is gathered before the first handler runs, so the second recorder is
    // already in it when it is destroyed. The captured weak reference keeps a repeated contact
    // from destroying it twice.
    first.onContact = [&, secondRef = ObjectRef<Recorder>(second)](const Collision&) {
        if (secondRef) {
            world.DestroyImmediate(*secondRef);
        }
    };
    Ball("Ball", {0.0f, 1.4f}, {0.0f, 5.0f});
    engine.StepFrames(10);
    // The first and third recorders write the same line; a call to the destroyed one would make it
    // three.
    EXPECT_EQ(Count("Brick contact Ball (Ball)"), 2);
}

TEST_F(PhysicsSceneTest, AnObjectMovedOutOfAPendingDestructionTakesPartInTheStepsAgain) {
    GameObject& holder = Object("Holder", {0.0f, 0.0f});
    GameObject& brick = Object("Brick", {0.0f, 2.0f}, BrickLayer, &holder);
    brick.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    GameObject& ball = Ball("Ball", {-2.0f, 0.0f}, {5.0f, 0.0f});
    ball.GetTransform().SetParent(&holder.GetTransform());
    auto& rescuer = Object("Rescuer", {0.0f, 0.0f}).AddComponent<MoveOutOnUpdate>();
    // One ordinary step first, so that the brick and ball are taking part before the destruction
    // switches them off.
    engine.Step();
    ASSERT_NE(physics.OverlapPoint({0.0f, 2.0f}, 1u << BrickLayer), nullptr);

    world.Destroy(holder);
    // The move has to happen in the same frame as the request, before the holder is destroyed and
    // takes its children along.
    rescuer.objects = {&brick, &ball};
    engine.Step();  // the step leaves them out; the update then moves them from under the holder
    const ObjectRef<GameObject> brickRef(brick);
    const ObjectRef<GameObject> ballRef(ball);
    ASSERT_TRUE(brickRef && ballRef);
    const float before = ball.GetTransform().Position().x;
    engine.Step();
    EXPECT_NE(physics.OverlapPoint({0.0f, 2.0f}, 1u << BrickLayer), nullptr);
    // The ball still has its velocity of 5, so one step back in the simulation must carry it
    // forward.
    EXPECT_GT(ball.GetTransform().Position().x, before);
}

TEST_F(PhysicsSceneTest, StepsFollowGameTime) {
    GameObject& ball = Ball("Ball", {0.0f, 0.0f}, {1.0f, 0.0f});
    engine.StepFrames(10);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.2f, 1e-5f);
    Time::SetTimeScale(0.0);
    engine.StepFrames(10);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.2f, 1e-5f);
    // Ten frames now cover 4 * 0.2 = 0.8 s of game time, taking the ball from 0.2 to 1.0, while
    // its velocity stays as it was.
    Time::SetTimeScale(4.0);
    engine.StepFrames(10);
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Body(ball).Velocity().x, 1.0f, 1e-6f);
}

TEST_F(PhysicsSceneTest, BallTakenOutOfTheSimulationFollowsItsTransformAndComesBackThere) {
    Walls();
    GameObject& ball = Ball("Ball", {0.0f, 0.0f}, {3.0f, 4.0f});
    engine.StepFrames(5);
    RigidBody& body = Body(ball);
    body.SetSimulated(false);
    Tweens::Move(ball.GetTransform(), Vector3(1.0f, -4.458f, 0.0f), 0.4f).SetEase(Ease::InQuad);
    engine.StepFrames(10);
    // Half way through the tween of 20 frames: the transform moves, but the body is out of the
    // simulation and queries must not find it.
    EXPECT_EQ(physics.OverlapPoint(ball.GetTransform().Position().XY()), nullptr);
    engine.StepFrames(15);
    body.SetSimulated(true);
    // Any velocity left would carry the body off the tween's end point during the step, and the
    // comparison below is exact.
    body.SetVelocity({0.0f, 0.0f});
    engine.Step();
    EXPECT_EQ(body.Position(), (Vector2{1.0f, -4.458f}));
    EXPECT_EQ(physics.OverlapPoint({1.0f, -4.458f})->Name(), "Ball");
}

TEST_F(PhysicsSceneTest, BodyOnAParentCarriesItsChildCollidersAndGameCodeTurnsIt) {
    GameObject& block = Object("Block", {0.0f, 0.0f});
    auto& body = block.AddComponent<RigidBody>(BodyType::Kinematic);
    GameObject& arm = Object("Arm", {1.0f, 0.0f}, BrickLayer, &block);
    arm.AddComponent<BoxCollider>(Vector2{0.2f, 0.2f});
    Listen(block);
    Listen(arm);
    Listen(Area("Area", {1.0f, 0.0f}, {0.5f, 0.5f}));
    engine.Step();
    EXPECT_EQ(physics.OverlapPoint({1.0f, 0.0f}, 1u << BrickLayer)->Name(), "Arm");
    // The body's object hears about the collider on its child, as the child does.
    EXPECT_EQ(log, (std::vector<std::string>{"Arm enter Area", "Block enter Area", "Area enter Arm"}));
    // Rotating blocks add half a degree to the body each step.
    for (int i = 0; i < 180; ++i) {
        // The request is used up by one step, so it is renewed each time from the angle just
        // reached: 180 * 0.5 = 90 degrees.
        body.MoveRotation(body.Rotation() + 0.5f);
        engine.Step();
    }
    EXPECT_NEAR(block.GetTransform().Angle(), 90.0f, 1e-2f);
    // The arm has swung from (1, 0) to (0, 1). The mask keeps the trigger area, still centred on
    // this point, out of the query.
    EXPECT_EQ(physics.OverlapPoint({1.0f, 0.0f}, 1u << BrickLayer), nullptr);
    ASSERT_NE(physics.OverlapPoint({0.0f, 1.0f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 1.0f})->Name(), "Arm");
}

TEST_F(PhysicsSceneTest, PlacementsJumpInsteadOfSweepingThroughTheBoard) {
    GameObject& ball = Ball("Ball", {1.5f, 0.0f}, {0.0f, 0.0f});
    // Made at the origin, then put in its slot before the first step.
    GameObject& placed = Object("Placed", {0.0f, 0.0f}, BrickLayer);
    placed.AddComponent<RigidBody>(BodyType::Kinematic);
    placed.AddComponent<BoxCollider>(Vector2{0.65f, 0.65f});
    // The ball at 1.5 lies on the way from 0 to 3, so a body driven there instead of placed would
    // strike it.
    placed.GetTransform().SetPosition(Vector2{3.0f, 0.0f});
    engine.Step();
    EXPECT_EQ(Body(placed).Position(), (Vector2{3.0f, 0.0f}));
    EXPECT_EQ(Body(ball).Velocity(), (Vector2{0.0f, 0.0f}));
    // Later, a five-unit jump in one frame lands exactly (a drive would stop at Box2D's limit).
    placed.GetTransform().SetPosition(Vector2{3.0f, 5.0f});
    engine.Step();
    EXPECT_EQ(Body(placed).Position(), (Vector2{3.0f, 5.0f}));
    EXPECT_EQ(physics.OverlapPoint({3.0f, 5.0f})->Name(), "Placed");
    // Spawned again from a pool: activated, then put just under the ball (under a unit away,
    // so only the activation tells that this is a placement).
    Body(ball).SetPosition({3.0f, 4.55f});
    // The ball's lower edge is at 4.45 and the brick will end with its top at 4.375. Driven down
    // from y = 5, the brick would pass through the ball and set it moving.
    placed.SetActive(false);
    engine.Step();
    placed.SetActive(true);
    placed.GetTransform().SetPosition(Vector2{3.0f, 4.05f});
    engine.Step();
    EXPECT_EQ(Body(placed).Position(), (Vector2{3.0f, 4.05f}));
    EXPECT_EQ(Body(ball).Velocity(), (Vector2{0.0f, 0.0f}));
}

TEST_F(PhysicsSceneTest, InactiveListenersHearNothingAndAThrowingOneIsLogged) {
    // Made before any frame runs, so that it is listening when the exception is logged.
    LogCapture capture;
    Walls();
    GameObject& ball = Ball("Ball", {3.5f, 0.0f}, {13.0f, 0.0f});
    Listen(ball).onContact = [](const Collision&) { throw std::runtime_error("fix failed"); };
    // A second recorder on the same ball; if it were called, the ball's line would appear twice.
    Listen(ball).SetEnabled(false);
    Listen(*world.Find("Right"));
    engine.StepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Right contact Ball (Ball)", "Ball contact Right (Untagged)"}));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "fix failed"));
}

// The engine a physics system steps with need not be the current one when the system goes (a
// second engine made since); its later frames must not step the freed system.
TEST(PhysicsSystemHook, LeavesItsEngineWhenAnotherEngineIsCurrent) {
    Engine first(OneStepPerFrame());
    // Held by pointer so that it can be destroyed while its engine lives on and keeps stepping.
    auto physics = std::make_unique<PhysicsSystem>(first);
    first.GetWorld().CreateObject("Ball").AddComponent<CircleCollider>(0.1f);
    first.Step();
    {
        Engine second;
        ASSERT_EQ(Engine::Current(), &second);
        // The system must take its hook off the engine it was built with, not off the current one.
        // The first engine's collider outlives it and is detached here.
        physics.reset();
    }
    int steps = 0;
    // A hook of the test's own shows that the first engine really ran its two steps after the
    // system was gone.
    first.AddFixedStepHook([&] { ++steps; });
    first.StepFrames(2);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace engine
