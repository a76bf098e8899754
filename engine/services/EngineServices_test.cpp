/*
 * Tests both ends of the services' life on a real Engine. The first test moves a body, a tween and
 * a pooled object through ten frames, then checks that nothing stays current and the engine still
 * steps. The second destroys the services under live objects and compares the notes that a
 * TeardownProbe takes in its OnDestroy.
 */
#include "engine/services/EngineServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A fixed frame time turns frame counts into known simulated time: ten frames are 0.1 s.
EngineOptions TenMillisecondFrames() {
    EngineOptions options;
    options.frameTime = std::chrono::milliseconds{10};
    return options;
}

// On destruction, notes which services it can still reach and uses them the way game objects
// do on their way out: kills its tweens and sends its pooled effect back.
class TeardownProbe final : public Component {
public:
    explicit TeardownProbe(std::vector<std::string>& notes) : _notes(notes) {}
    GameObject* effect = nullptr;

    void OnDestroy() override {
        _notes.push_back(std::string("services ") + (EngineServices::Current() != nullptr ? "up" : "gone"));
        _notes.push_back(std::string("physics ") + (PhysicsSystem::Current() != nullptr ? "up" : "gone"));
        // The number killed goes into the note, so a tween already lost by then would read 0 and
        // fail the comparison.
        _notes.push_back("tweens killed " + std::to_string(Tweens::Manager().Kill(&GetTransform())));
        // Without pools or an effect the last note is missing, which fails the comparison too.
        if (ObjectPools* pools = ObjectPools::Current(); pools != nullptr && effect != nullptr) {
            pools->Despawn(*effect);
            _notes.push_back("effect despawned");
        }
    }

private:
    // Refers to the test's own vector, since the notes are read after the probe is destroyed.
    std::vector<std::string>& _notes;
};

TEST(EngineServices, DriveTheFramesOfTheirEngineWhileTheyLive) {
    Engine engine(TenMillisecondFrames());
    // The template adds nothing to the object; a name to spawn by is all the pool needs here.
    engine.GetWorld().Templates().Register("Spark", [](GameObject&) {});
    {
        EngineServices services(engine);
        EXPECT_EQ(EngineServices::Current(), &services);
        EXPECT_EQ(PhysicsSystem::Current(), &services.Physics());
        EXPECT_EQ(ObjectPools::Current(), &services.Pools());
        EXPECT_EQ(&TweenManager::Current(), &services.Tweens().Manager());
        EXPECT_FALSE(services.PlaysThroughDevice());
        EXPECT_NE(dynamic_cast<NullAudioBackend*>(&AudioSystem::Backend()), nullptr);

        // Without gravity the ball keeps its starting velocity.
        services.Physics().SetGravity({0.0f, 0.0f});
        GameObject& ball = engine.GetWorld().CreateObject("Ball");
        ball.AddComponent<CircleCollider>(0.1f);
        ball.AddComponent<RigidBody>(BodyType::Dynamic).SetVelocity({2.0f, 0.0f});
        GameObject& marker = engine.GetWorld().CreateObject("Marker");
        // Lasts 0.1 s, just the ten frames stepped below, so y has to arrive at its end value.
        Tweens::MoveY(marker.GetTransform(), 1.0f, 0.1f);
        GameObject* spark = services.Pools().Spawn("Spark", {3.0f, 0.0f, 0.0f});
        ASSERT_NE(spark, nullptr);

        engine.StepFrames(10);  // 0.1 s: five fixed steps
        // 2 units per second for 0.1 s gives 0.2; the tolerance takes up rounding across the
        // steps.
        EXPECT_NEAR(ball.GetTransform().Position().x, 0.2f, 1e-4f);
        EXPECT_FLOAT_EQ(marker.GetTransform().Position().y, 1.0f);
        EXPECT_TRUE(services.Pools().Pool("Spark").IsSpawned(*spark));
    }
    EXPECT_EQ(EngineServices::Current(), nullptr);
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);
    EXPECT_EQ(ObjectPools::Current(), nullptr);
    // The services' destructor destroys the world's objects, so the ball, the marker and the spark
    // are gone while the engine lives on.
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0);
    engine.StepFrames(2);  // no service hook is left behind in the engine
}

TEST(EngineServices, ObjectsAreDestroyedWhileEveryServiceStillStands) {
    std::vector<std::string> notes;
    // Both are held by pointer so the test can choose the moment each one dies: the services
    // first, then the engine.
    auto engine = std::make_unique<Engine>(TenMillisecondFrames());
    engine->GetWorld().Templates().Register("Spark", [](GameObject&) {});
    auto services = std::make_unique<EngineServices>(*engine);

    GameObject& brick = engine->GetWorld().CreateObject("Brick");
    brick.AddComponent<CircleCollider>(0.3f);
    brick.AddComponent<RigidBody>(BodyType::Kinematic);
    auto& probe = brick.AddComponent<TeardownProbe>(notes);
    probe.effect = services->Pools().Spawn("Spark", {0.0f, 0.0f, 0.0f});
    // Runs for 5 s while only three frames, 0.03 s, are stepped, so it is still active at teardown
    // and accounts for the 1 in the notes.
    Tweens::MoveX(brick.GetTransform(), 1.0f, 5.0f);
    // An object kept across scene loads has to go in the teardown as well; if it stayed, the notes
    // would be empty.
    engine->GetWorld().DontDestroyOnLoad(brick);
    engine->StepFrames(3);

    services.reset();
    EXPECT_EQ(notes,
              (std::vector<std::string>{"services up", "physics up", "tweens killed 1", "effect despawned"}));
    engine.reset();
}

}  // namespace
}  // namespace engine
