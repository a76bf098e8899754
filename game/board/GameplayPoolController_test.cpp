/*
 * Runs the warm-up on a stepped engine and checks which templates it takes, how often, at what
 * real time and where. The fixture registers a recording component under each default template
 * name, and the recorders append to one shared list in the order of the takes. A test builds the
 * scene, steps frames so that the warm-up can run, then reads the list and the pools.
 */
#include "game/board/GameplayPoolController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "engine/pool/Poolable.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDriver.h"

namespace quendle {
namespace {

struct Taken {
    std::string templateName;
    double realTime;
    engine::Vector3 position;
};

// Records every take from a pool with the real time it happened at.
class PooledEffect final : public engine::Component, public engine::Poolable {
public:
    PooledEffect(std::string templateName, std::vector<Taken>& taken)
        : _templateName(std::move(templateName)), _taken(taken) {}
    void OnSpawned() override {
        // Logged on spawning, not on construction: one reused laser object gives 105 entries.
        _taken.push_back({_templateName, engine::Time::RealtimeSinceStartup(), GetTransform().Position()});
    }

private:
    std::string _templateName;
    // Refers to the fixture's list, so takes of different templates stay in one sequence.
    std::vector<Taken>& _taken;
};

class GameplayPoolControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    GameplayPoolControllerTest() {
        for (const char* name :
             {"MiniTargetBall", "Laser", "LineDestroyer", "AdjacentDestroyer", "LevelDestroyer",
              "GreenExplodeParticle", "PurpleExplodeParticle", "RedExplodeParticle", "LaserRushParticle"}) {
            // The builder runs later, when a pool makes an object, so it holds its own copy of the
            // name.
            world.Templates().Register(name,
                                       [this, templateName = std::string(name)](engine::GameObject& root) {
                                           root.AddComponent<PooledEffect>(templateName, taken);
                                       });
        }
    }

    GameplayPoolController& Scene() {
        engine::GameObject& at = world.CreateObject("PoolSpawnPoint");
        // A spot away from the origin, so that the position check cannot pass on an object left at
        // a default place.
        at.GetTransform().SetPosition({1.0f, 20.0f, 0.0f});
        auto& controller =
            world.CreateObject("GameplayPoolController").AddComponent<GameplayPoolController>();
        controller.InstantiateTransform = &at;
        return controller;
    }

    // A template that was not taken has no key at all, so tests look for absence with count() and
    // not for a zero.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        for (const Taken& take : taken) {
            ++counts[take.templateName];
        }
        return counts;
    }

    engine::TweenDriver tweens{engine};
    // Members initialise in this order, so the world is bound before the pools are built on it.
    engine::World& world = engine.GetWorld();
    engine::ObjectPools pools{world};
    std::vector<Taken> taken;
};

TEST_F(GameplayPoolControllerTest, WarmUpTakesEachStageAfterTheRealTimeWaitsEvenWhenGameTimeStands) {
    // The count is static and outlives a scene; a value other than zero makes the reset visible.
    GameplayPoolController::ActiveLaserCount = 57;  // beams counted by the scene before
    Scene();
    // With game time standing still, a wait counted in game time would not end and the later
    // stages would be missing.
    engine::Time::SetTimeScale(0.0);
    engine.StepFrames(1);
    EXPECT_EQ(GameplayPoolController::ActiveLaserCount, 0);
    ASSERT_FALSE(taken.empty());
    const double start = taken.front().realTime;
    // 120 frames of 10 ms give 1.2 s; the six waits between stages add up to 0.75 s, plus at most
    // a frame of lateness each.
    engine.StepFrames(120);

    // Stage by stage: what it takes, and the real-time wait before the next one.
    struct Stage {
        std::vector<std::pair<std::string, int>> takes;
        // The last stage's value is compared with nothing, as no take follows it.
        double waitAfter;
    };
    const std::vector<Stage> stages = {
        {{{"MiniTargetBall", 30}}, 0.1},
        {{{"GreenExplodeParticle", 20}, {"PurpleExplodeParticle", 20}, {"RedExplodeParticle", 20}}, 0.15},
        {{{"LaserRushParticle", 3}}, 0.05},
        {{{"Laser", 105}}, 0.25},
        {{{"LineDestroyer", 5}}, 0.1},
        {{{"AdjacentDestroyer", 5}}, 0.1},
        {{{"LevelDestroyer", 2}}, 0.05},
    };
    // Index of the stage's first take in the list: 0, 30, 90, 93, 198, 203, 208.
    std::size_t next = 0;
    double stageTime = start;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        std::map<std::string, int> counts;
        int total = 0;
        for (const auto& [name, count] : stages[index].takes) {
            total += count;
        }
        // Stops the test before the reads below could run past the end of a short list.
        ASSERT_LE(next + static_cast<std::size_t>(total), taken.size()) << "stage " << index + 1;
        const double first = taken[next].realTime;
        if (index > 0) {
            // Taken in the first 10 ms frame once the previous stage's wait is over.
            EXPECT_GE(first - stageTime, stages[index - 1].waitAfter - 1e-9) << "stage " << index + 1;
            // After a 0.1 s wait the gap must lie between 0.1 and 0.1101 s: one frame of lateness
            // and a little for rounding.
            EXPECT_LT(first - stageTime, stages[index - 1].waitAfter + 0.0101) << "stage " << index + 1;
        }
        for (int take = 0; take < total; ++take, ++next) {
            EXPECT_EQ(taken[next].realTime, first) << "stage " << index + 1 << " runs in one frame";
            ++counts[taken[next].templateName];
        }
        // Compared as maps, so the order inside a stage is left to the particle checks below.
        EXPECT_EQ(counts,
                  (std::map<std::string, int>(stages[index].takes.begin(), stages[index].takes.end())))
            << "stage " << index + 1;
        stageTime = first;
    }
    // The particles are taken three at a time, green, purple, red.
    EXPECT_EQ(taken[30].templateName, "GreenExplodeParticle");
    EXPECT_EQ(taken[31].templateName, "PurpleExplodeParticle");
    EXPECT_EQ(taken[32].templateName, "RedExplodeParticle");
    EXPECT_EQ(taken[33].templateName, "GreenExplodeParticle");
    // The exact total also shows that nothing is taken after the last stage.
    EXPECT_EQ(taken.size(), 30u + 60u + 3u + 105u + 5u + 5u + 2u);
    for (const Taken& take : taken) {
        EXPECT_EQ(take.position, (engine::Vector3{1.0f, 20.0f, 0.0f}));
    }
    // Every object went straight back: one of each kind is enough to serve the warm-up.
    EXPECT_EQ(pools.Pool("Laser").SpawnedCount(), 0);
    EXPECT_EQ(pools.Pool("Laser").IdleCount(), 1);
    EXPECT_EQ(pools.Pool("GreenExplodeParticle").IdleCount(), 1);
}

TEST_F(GameplayPoolControllerTest, AMissingTemplateSkipsItsStageOnly) {
    auto& controller = Scene();
    // Changed before the first frame is stepped, so the warm-up already sees the wrong name.
    controller.LaserPrefab = "NoSuchLaser";
    engine.StepFrames(100);
    // One line for the whole stage, not one for each of its 105 takes.
    EXPECT_EQ(log.Count("no template \"NoSuchLaser\""), 1);
    EXPECT_EQ(Counts().count("Laser"), 0u);
    // This template belongs to the last stage, so its two takes show that the warm-up ran on to
    // the end.
    EXPECT_EQ(Counts().at("LevelDestroyer"), 2);
}

}  // namespace
}  // namespace quendle
