/*
 * Plays a shipped level from start to end twice with the same seed and expects identical outcomes,
 * which guards the determinism of physics, random draws and event order. PlayRun is a fixture
 * created by hand, so each run owns a fresh board. Play builds the walls and areas, loads the
 * level, then alternates volleys with the field's post-step wait and step down until the field
 * reports a win or a loss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "game/board/LevelRecords.h"
#include "game/field/FieldFixture.h"

namespace quendle {
namespace {

struct Outcome {
    bool won = false;
    bool lost = false;
    int volleys = 0;
    int exploded = 0;
    int health = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// One run on a board of its own, so two runs start from the same state.
class PlayRun final : public FieldFixture {
public:
    // The base class leaves this pure virtual; it is empty because the run is driven through Play
    // instead.
    void TestBody() override {}

    // Plays a shipped level: volleys of balls at fixed angles, each followed by the post-step wait
    // and a step down, until the field is won or lost.
    Outcome Play(int level, int seed) {
        // Replaces the fixture's seed before the level is built, so everything drawn from here on
        // depends on the seed argument.
        engine::Random::InitState(seed);
        Walls();
        Area("WarningArea", {0.0f, -3.2f}, {8.0f, 0.8f});
        Area("FailArea", {0.0f, -4.1f}, {8.0f, 0.6f});
        const auto record = LevelRecords::LoadForPlay(level);
        EXPECT_TRUE(record.has_value());
        field->Init(*record);
        Outcome outcome;
        field->OnLevelCompleted.Add([&outcome] { outcome.won = true; });
        field->OnLevelFailed.Add([&outcome] { outcome.lost = true; });
        std::vector<BallController*> balls;
        for (int index = 0; index < 10; ++index) {
            balls.push_back(&Ball({0.0f, BallController::BottomY}, {0.0f, 1.0f}));
            balls.back()->BottomCollided();
        }
        const float angles[] = {60.0f, 115.0f, 80.0f, 135.0f, 45.0f, 100.0f};
        for (int volley = 0; volley < 40 && !outcome.won && !outcome.lost; ++volley) {
            // The six angles repeat by volley, so volley 7 (index 6) flies at 60 degrees again, in
            // the direction (0.5, 0.87).
            const float angle = angles[volley % 6] * 3.14159265f / 180.0f;
            for (std::size_t index = 0; index < balls.size(); ++index) {
                balls[index]->StartMovement({std::cos(angle), std::sin(angle)});
                // Ten frames of 20 ms leave 0.2 s between two balls.
                engine.StepFrames(10);
            }
            // Ends when no ball moves any more. The 3000 frames, 60 s of play, are the bound for a
            // ball that never comes to rest.
            for (int frame = 0; frame < 3000 && !outcome.won; ++frame) {
                bool moving = false;
                for (const BallController* ball : balls) {
                    moving = moving || ball->IsMoving();
                }
                if (!moving) {
                    break;
                }
                engine.StepFrames(1);
            }
            ++outcome.volleys;
            if (outcome.won) {
                break;
            }
            bool stepped = false;
            // The listener of the previous volley refers to that volley's stepped variable, which
            // is gone by now, so it is removed before a new one is added.
            field->OnStepCompleted.Clear();
            field->OnStepCompleted.Add([this, &stepped] { field->NextStep([&stepped] { stepped = true; }); });
            field->StartPostStepCoroutine();
            // Has to cover the post-step wait and the row's move together, since stepped is set
            // only when the move has finished.
            Seconds(1.0);
            EXPECT_TRUE(stepped || outcome.lost);
        }
        outcome.exploded = field->GetExplodeBrickCount();
        outcome.health = field->CurrentHealth();
        return outcome;
    }
};

TEST(FieldPlayTest, AShippedLevelPlaysToItsEndTheSameWayTwice) {
    engine::Preferences preferences;
    engine::Preferences::SetCurrent(&preferences);
    Outcome outcomes[2];
    int startBricks = 0;
    for (Outcome& outcome : outcomes) {
        // The run is destroyed at the end of each pass, so the two boards never exist side by
        // side.
        auto run = std::make_unique<PlayRun>();
        outcome = run->Play(3, 21);
        startBricks = run->field->StartBrickCount();
    }
    // Cleared before the local preferences go out of scope, so no pointer to them is left behind.
    engine::Preferences::SetCurrent(nullptr);
    const Outcome& outcome = outcomes[0];
    // Exactly one of the two must hold; this also fails a run that used up its 40 volleys
    // undecided.
    EXPECT_NE(outcome.won, outcome.lost);
    EXPECT_GT(outcome.exploded, 0);
    EXPECT_GT(outcome.volleys, 1);
    if (outcome.won) {
        EXPECT_EQ(outcome.exploded, startBricks);
        EXPECT_EQ(outcome.health, 0);
    }
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

}  // namespace
}  // namespace quendle
