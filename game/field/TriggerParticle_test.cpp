/*
 * Checks that an animation event plays the particle system of its own number and no other. The
 * fixture builds the whole chain, from clip event through handler to system, with one state for
 * each event. The test then plays the states one by one and compares the play counts of all five
 * systems after each.
 */
#include "game/field/TriggerParticle.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace quendle {
namespace {

// An animated object whose state "Burst<n>" calls TriggerParticleSystem<n> 0.05 s in, with
// each of the five systems on a child of its own (playing one must not play its siblings).
class TriggerParticleTest : public ::testing::Test, public engine::EngineHarness {
protected:
    TriggerParticleTest() : EngineHarness(engine::EngineOptions{}.frameTime) {
        auto controller = std::make_shared<engine::AnimatorController>();
        // This state carries no event, so being in it plays no system.
        controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 0.0f));
        for (int n = 1; n <= 5; ++n) {
            auto clip = std::make_shared<engine::AnimationClip>("Burst" + std::to_string(n), 0.5f);
            clip->AddEvent(0.05f, "TriggerParticleSystem" + std::to_string(n));
            controller->AddState("Burst" + std::to_string(n), std::move(clip));
        }
        engine::GameObject& object = world.CreateObject("Effect");
        // The animator is added before TriggerParticle, whose Awake looks for it on the same
        // object and registers nothing if it finds none.
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto& trigger = object.AddComponent<TriggerParticle>();
        // Pointers to the five fields let the loop below fill them by index: slot 0 is system 1,
        // slot 4 is system 5.
        std::array<engine::ObjectRef<engine::ParticleSystem>*, 5> slots = {
            &trigger.ParticleSystem1, &trigger.ParticleSystem2, &trigger.ParticleSystem3,
            &trigger.ParticleSystem4, &trigger.ParticleSystem5};
        for (int n = 0; n < 5; ++n) {
            systems[n] = &world.CreateObject("Particle" + std::to_string(n + 1), &object)
                              .AddComponent<engine::ParticleSystem>();
            *slots[n] = systems[n];
        }
        engine.StepFrames(1);
    }

    engine::World& world = engine.GetWorld();
    engine::Animator* animator = nullptr;
    std::array<engine::ParticleSystem*, 5> systems{};
};

TEST_F(TriggerParticleTest, EachAnimationCallPlaysItsOwnSystemOnly) {
    std::array<int, 5> played{};
    // Out of order on purpose of the check: a system picked by its turn rather than its number
    // would fail at the first step, where 3 must play index 2.
    for (int n : {3, 1, 5, 2, 4}) {
        animator->Play("Burst" + std::to_string(n));
        // Six frames have to carry the clip past its event at 0.05 s, which needs a frame time
        // above about 8.3 ms.
        engine.StepFrames(6);
        ++played[n - 1];
        // Comparing all five catches both a wrong system and a repeated one. After the calls of 3
        // and 1 the counts must be 1, 0, 1, 0, 0.
        for (int system = 0; system < 5; ++system) {
            EXPECT_EQ(systems[system]->PlayCount(), played[system])
                << "system " << system + 1 << " after the call of " << n;
        }
    }
}

}  // namespace
}  // namespace quendle
