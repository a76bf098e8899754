#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/pool/ObjectPools.h"
#include "engine/pool/Poolable.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDriver.h"

namespace engine {
namespace {

// A beam as the board uses one: taken from the pool it arms itself and plays its animation,
// the animation's event fires the hit once, and it returns itself after 0.2 s of game time.
class Beam final : public Component, public Poolable {
public:
    void Awake() override {
        GetComponent<Animator>()->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnVisualAppear(); }, this);
    }
    void OnSpawned() override {
        armed = true;
        GetComponent<Animator>()->Play("LaserAnimation");
        ObjectPools::Current()->Despawn(GetGameObject(), 0.2f);
    }
    void OnVisualAppear() {
        if (armed) {
            armed = false;
            ++hits;
        }
    }
    bool armed = false;
    int hits = 0;
};

TEST(PooledEffect, AnimationEventAndTimedReturnFollowGameTimeInEngineFrames) {
    EngineOptions options;
    options.frameTime = std::chrono::milliseconds{25};
    Engine engine(options);
    TweenDriver tweens(engine);
    ObjectPools pools(engine.GetWorld());
    auto clip = std::make_shared<AnimationClip>("LaserAnimation", 0.2f);
    clip->AddEvent(0.1f, "OnAnimationVisualAppear");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f))
        .AddState("LaserAnimation", clip);
    engine.GetWorld().Templates().Register("Laser", [controller](GameObject& root) {
        root.AddComponent<Animator>().SetController(controller);
        root.AddComponent<Beam>();
    });

    Time::SetTimeScale(2.0);
    GameObject* beam = pools.Spawn("Laser", Vector3::Zero());
    ASSERT_NE(beam, nullptr);
    Beam& effect = *beam->GetComponent<Beam>();
    engine.StepFrames(2);  // 0.05 s real, 0.1 s game: the event is due
    EXPECT_EQ(effect.hits, 1);
    EXPECT_TRUE(pools.Pool("Laser").IsSpawned(*beam));
    engine.StepFrames(2);  // 0.2 s game: back in the pool
    EXPECT_FALSE(pools.Pool("Laser").IsSpawned(*beam));
    EXPECT_FALSE(beam->ActiveSelf());

    // Taken and returned at once (the warm-up): cut short, it never hits.
    GameObject* again = pools.Spawn("Laser", Vector3::Zero());
    EXPECT_EQ(again, beam);
    pools.Despawn(*again);
    engine.StepFrames(10);
    EXPECT_EQ(effect.hits, 1);
    EXPECT_EQ(pools.Pool("Laser").IdleCount(), 1);
    Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace engine
