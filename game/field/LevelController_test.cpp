/*
 * Exercises the level field by simulation: the tests build a board from a small record or the
 * endless mode, hit bricks directly or with balls, let simulated time pass and compare the field's
 * counters, events and block positions. The first test needs no field and checks only the
 * hit-point arithmetic. The shared fixture finds bricks by their current position and runs a step
 * to its end. Moves and waits take time, so results are read only after enough of it has run;
 * event listeners capture locals by reference, which must outlive the calls that raise them.
 */
#include "game/field/LevelController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/RecordJson.h"
#include "engine/prefs/Preferences.h"
#include "game/field/DifficultyScaling.h"
#include "game/field/FieldFixture.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

TEST(DifficultyScalingTest, HealthByGroupTierLevelAndDesign) {
    struct Case {
        int group;
        int tier;
        int level;
        int designed;
        int health;
    };
    // Group 2 at tier 3 adds about a third and yields whole points: 10 becomes 13 and 50 becomes
    // 67, while group 1 keeps 15 even at tier 5. Level and designed value matter too: group 0
    // leaves 15 alone at level 20, yet at level 70 it turns 100 into 133 and still leaves 70 at
    // 70. Zero stays zero, and the billion-point row must stop at NoCap.
    const std::vector<Case> cases = {
        {0, 0, 20, 15, 15},   {1, 5, 20, 15, 15},
        {2, 0, 20, 15, 15},   {2, 3, 20, 15, 20},
        {2, 3, 20, 30, 40},   {2, 3, 20, 50, 67},
        {2, 3, 20, 10, 13},   {0, 0, 70, 10, 13},
        {0, 0, 70, 70, 70},   {0, 0, 70, 100, 133},
        {0, 0, 70, 150, 199}, {2, 1, 5, 5, 5},
        {2, 1, 100, 0, 0},    {2, 60, 10, 1000000000, DifficultyScaling::NoCap},
    };
    for (const Case& c : cases) {
        // The factor depends on group and tier alone; level and designed points enter only when it
        // is applied. The streamed values identify the failing row, since all rows share this one
        // assertion.
        EXPECT_EQ(
            DifficultyScaling::ScaledHealth(DifficultyScaling::Factor(c.group, c.tier), c.level, c.designed),
            c.health)
            << c.group << " " << c.tier << " " << c.level << " " << c.designed;
    }
}

class LevelControllerTest : public FieldFixture {
protected:
    static LevelDTO Record(int level, std::vector<BlockDTO> blocks) {
        return LevelDTO{level, 1, std::move(blocks)};
    }

    // Matches on the present local position, within 0.001 units, so a brick that has moved is no
    // longer found under its old cell; tests that step the field fetch their pointers first.
    // Destroyed bricks stay in the field's list and are still found. A brick larger than one cell
    // answers to its anchor cell only. Callers use the result unchecked, so the cell must hold a
    // brick.
    BrickController* BrickAt(BoardCell cell) {
        const engine::Vector2 at = BoardGrid::CellPosition(cell);
        for (BrickController* brick : field->GetAllBrickControllers()) {
            if ((brick->GetTransform().LocalPosition().XY() - at).SqrMagnitude() < 1e-6f) {
                return brick;
            }
        }
        return nullptr;
    }

    // A move lasts StepSeconds, 0.2, so 0.3 seconds leaves a margin for it to finish. The callback
    // writes to a local, so it has to run before this method returns, which the final check
    // confirms.
    void Step() {
        bool done = false;
        field->NextStep([&done] { done = true; });
        Seconds(0.3);
        EXPECT_TRUE(done);
    }
};

TEST_F(LevelControllerTest, BuildsTheRecordWithTheProfilesScalingAndTotals) {
    // A stored profile of A/B group 2 at difficulty tier 3.
    User profile(UserController::ApplicationVersion());
    profile.SubscriptionPopupABStatus = 2;
    profile.UserDifficultyTier = 3;
    const std::string text = engine::RecordJson::ToText(profile);
    preferences.SetString(UserController::CurrentUserKey, text);
    // The hash is computed from the very string stored above; serializing the profile a second
    // time could not be relied on to match it.
    preferences.SetString(UserController::CurrentUserHashKey, UserController::ProfileHash(text));
    auto& user = world.CreateObject("UserController").AddComponent<UserController>();
    user.GetUserFromLocalData();
    // The profile has to be in place before Init, because the hit points are scaled while the
    // blocks are built.
    field->UserController = &user;
    // Four of the six blocks are bricks. At level 20 the profile scales 15, 30 and 50 to 20, 40
    // and 67, which makes the total 127; the laser and the fixed block add nothing. A hit of 5
    // then lowers only the current health, to 122.
    field->Init(Record(20, {{0, 0, BlockType::Brick, 15},
                            {1, 0, BlockType::Brick, 30},
                            {2, 0, BlockType::Brick, 50},
                            {3, 0, BlockType::FullLaser, 0},
                            {-4, 0, BlockType::SquareBlockFixed, 0},
                            {-2, 0, BlockType::Brick, 0}}));
    // The brick stored with 0 hit points counts as a brick and adds nothing to the totals.
    EXPECT_EQ(field->StartBrickCount(), 4);
    EXPECT_EQ(field->GetAllBlockControllers().size(), 6u);
    EXPECT_EQ(BrickAt({0, 0})->Health, 20);
    EXPECT_EQ(BrickAt({1, 0})->Health, 40);
    EXPECT_EQ(BrickAt({2, 0})->Health, 67);
    EXPECT_EQ(BrickAt({2, 0})->ActiveColor(), BrickController::RedColor());
    EXPECT_EQ(field->TotalHealth(), 127);
    EXPECT_EQ(field->CurrentHealth(), 127);
    BrickAt({0, 0})->Collided(5);
    EXPECT_EQ(field->CurrentHealth(), 122);
}

// The second brick, out of the balls' way, keeps the level open after the first explosion, so the
// explosion count can be checked apart from completion.
TEST_F(LevelControllerTest, SimultaneousHitsCountOneExplosionAndCompletionComesOnce) {
    field->Init(Record(5, {{0, 0, BlockType::Brick, 1}, {-3, 2, BlockType::Brick, 1}}));
    int completed = 0;
    field->OnLevelCompleted.Add([&completed] { ++completed; });
    // Two balls side by side reach the same brick in the same step.
    Ball({-0.12f, -3.0f}, {0.0f, 1.0f});
    Ball({0.12f, -3.0f}, {0.0f, 1.0f});
    Seconds(0.5);
    EXPECT_TRUE(BrickAt({0, 0})->IsDestroyed());
    EXPECT_EQ(field->GetExplodeBrickCount(), 1);
    EXPECT_EQ(completed, 0);
    BrickAt({-3, 2})->Collided(1);
    // The first of these hits already destroys the brick; the repeat must neither raise the count
    // to 3 nor complete the level again.
    BrickAt({-3, 2})->Collided(1);
    EXPECT_EQ(field->GetExplodeBrickCount(), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(field->IsLevelFinished());
    EXPECT_EQ(field->CurrentHealth(), 0);
}

TEST_F(LevelControllerTest, WarningCountFollowsEnterExitExplodeFailAndRevive) {
    Area("WarningArea", {0.0f, -2.65f}, {8.0f, 1.7f});
    Area("FailArea", {0.0f, -4.3f}, {8.0f, 1.4f});
    field->Init(Record(5, {{0, -2, BlockType::Brick, 9}, {2, -2, BlockType::Brick, 9}}));
    std::vector<bool> states;
    int failed = 0;
    field->OnWarningStateUpdated.Add([&states](bool on) { states.push_back(on); });
    field->OnLevelFailed.Add([&failed] { ++failed; });
    BrickController* a = BrickAt({0, -2});
    BrickController* b = BrickAt({2, -2});
    // Lets the simulation run with the areas in place, so that a count of 0 means the bricks are
    // outside and not merely untested.
    engine.StepFrames(2);
    EXPECT_EQ(field->InWarningCount(), 0);
    Step();
    EXPECT_EQ(field->InWarningCount(), 2);
    // Destroying a lowers the count from 2 to 1 but raises no event, since b still keeps the
    // warning on.
    a->Collided(9);
    EXPECT_EQ(field->InWarningCount(), 1);
    Step();
    Step();
    EXPECT_TRUE(b->IsFailed());
    EXPECT_EQ(failed, 1);
    // A failed brick remains in the warning count until it is revived or otherwise leaves.
    EXPECT_EQ(field->InWarningCount(), 1);
    bool moved = false;
    field->UserGetMoves([&moved] { moved = true; });
    Seconds(0.3);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(b->IsFailed());
    EXPECT_FALSE(field->IsLevelFinished());
    // Back in the world inside the warning area, the brick enters it again.
    EXPECT_EQ(field->InWarningCount(), 1);
    EXPECT_TRUE(b->IsInWarningArea());
    b->Collided(9);
    EXPECT_EQ(field->InWarningCount(), 0);
    // The event marks changes between none and some, not each change of the count: two bricks
    // entering together give a single true. The middle false and true stem from b alone, as a is
    // already destroyed.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
}

// The 2 x 2 brick is anchored at row -2 and fills rows -2 and -1, so the brick at row 0 rests on
// it and both are held up by the fixed block at row -3. The brick in column 3 has nothing below it
// and shows that the step did move the field.
TEST_F(LevelControllerTest, StacksOnAFixedBlockStayAndComeDownOnceFreed) {
    field->Init(Record(30, {{0, -3, BlockType::SquareBlockFixed, 0},
                            {0, -2, BlockType::SquareBrick2By2, 5},
                            {0, 0, BlockType::Brick, 5},
                            {3, 0, BlockType::Brick, 5}}));
    BrickController* big = BrickAt({0, -2});
    BrickController* stacked = BrickAt({0, 0});
    BrickController* free = BrickAt({3, 0});
    Step();
    EXPECT_NEAR(big->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, -2}).y, 1e-4f);
    EXPECT_NEAR(stacked->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, 0}).y, 1e-4f);
    EXPECT_NEAR(free->GetTransform().LocalPosition().y, BoardGrid::CellPosition({3, -1}).y, 1e-4f);
    big->Collided(5);
    // With the big brick gone, two steps take the stacked one from row 0 to row -2, directly above
    // the fixed block. The third step must leave it there.
    Step();
    Step();
    EXPECT_NEAR(stacked->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, -2}).y, 1e-4f);
    Step();
    EXPECT_NEAR(stacked->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, -2}).y, 1e-4f);
    EXPECT_TRUE(stacked->IsObstructed());
    // More moves lift obstructed blocks too; the next step frees them again.
    field->UserGetMoves({});
    Seconds(0.3);
    EXPECT_NEAR(stacked->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, -1}).y, 1e-4f);
    Step();
    EXPECT_NEAR(stacked->GetTransform().LocalPosition().y, BoardGrid::CellPosition({0, -2}).y, 1e-4f);
}

TEST_F(LevelControllerTest, PostStepWaitsForTheTwoByTwoBombsBlast) {
    // The 500-point brick keeps the level undecided when the bomb goes off; once a level is
    // decided, the post-step wait raises nothing.
    field->Init(Record(30, {{0, 0, BlockType::UltimateBomb2By2, 1}, {-4, 10, BlockType::Brick, 500}}));
    int completedSteps = 0;
    field->OnStepCompleted.Add([&completedSteps] { ++completedSteps; });
    field->StartPostStepCoroutine();
    // With no effect pending, the step completes inside the call itself, without waiting for a
    // frame.
    EXPECT_EQ(completedSteps, 1);
    engine.StepFrames(1);
    BrickAt({0, 0})->Collided(1);
    EXPECT_FLOAT_EQ(field->PostStepWaitTime(), 0.6f);
    field->StartPostStepCoroutine();
    EXPECT_EQ(completedSteps, 1);
    // The two waits bracket the 0.6 seconds: at 0.5 the step is still pending, at 0.7 it has
    // completed.
    Seconds(0.5);
    EXPECT_EQ(completedSteps, 1);
    Seconds(0.2);
    EXPECT_EQ(completedSteps, 2);
}

TEST_F(LevelControllerTest, AWaitRestartedByAStepListenerIsTheOneThatStops) {
    field->Init(Record(30, {{0, 0, BlockType::UltimateBomb2By2, 1}, {-4, 10, BlockType::Brick, 500}}));
    engine.StepFrames(1);
    int completedSteps = 0;
    // The first step completes inside the start; its listener sets off the blast and waits again.
    field->OnStepCompleted.Add([this, &completedSteps] {
        // Only the first completion restarts the wait; without this condition every completion
        // would start another one.
        if (++completedSteps == 1) {
            BrickAt({0, 0})->Collided(1);
            field->StartPostStepCoroutine();
        }
    });
    field->StartPostStepCoroutine();
    EXPECT_EQ(completedSteps, 1);
    // The inner start ran before the outer one returned. The stored handle must therefore still be
    // the inner wait's, or this stop would hit the finished routine and the second completion
    // would arrive.
    field->StopPostStepCoroutine();
    // Longer than the blast's 0.6 seconds, so a wait that was still running would have shown up as
    // a second completion.
    Seconds(0.8);
    EXPECT_EQ(completedSteps, 1);
}

TEST_F(LevelControllerTest, RandomBlocksNeedRoomOnTheBoard) {
    field->Init(Record(30, {{4, 5, BlockType::Brick, 5}}));
    // Fills nine columns from row -5 upward: ten full rows, then columns -4 to 1 of row 5. With
    // the brick at column 4, only columns 2 and 3 of the 99 cells stay free.
    for (int filled = 0; filled < 96; ++filled) {
        bool success = false;
        field->CreateBlockInGivenPos(BlockType::SquareBlockFixed,
                                     BoardGrid::CellPosition({filled % 9 - 4, filled / 9 - 5}), success);
        ASSERT_TRUE(success);
    }
    // 96 fixed blocks and the brick: 97 occupied cells.
    EXPECT_EQ(field->GetBlocksPositions().size(), 97u);
    // Three blocks do not fit in two cells, and a refused request places none: destroying the
    // brick afterwards brings 97 down to exactly 96. That frees the third cell, so the same
    // request then succeeds and fills the area.
    EXPECT_FALSE(field->CreateBlocksInRandomPos(BlockType::FullLaser, 3, -5, 5, -4, 4));
    BrickAt({4, 5})->Collided(5);
    EXPECT_EQ(field->GetBlocksPositions().size(), 96u);
    ASSERT_TRUE(field->CreateBlocksInRandomPos(BlockType::FullLaser, 3, -5, 5, -4, 4));
    EXPECT_EQ(field->GetBlocksPositions().size(), 99u);
    EXPECT_FALSE(field->CreateBlocksInRandomPos(BlockType::FullLaser, 1, -5, 5, -4, 4));
}

TEST_F(LevelControllerTest, RandomBlocksFillBoundsGivenEitherWayRound) {
    field->Init(Record(30, {{0, 0, BlockType::Brick, 5}}));
    // A whole row asked with its columns reversed: every one of its nine cells is drawn.
    ASSERT_TRUE(field->CreateBlocksInRandomPos(BlockType::FullLaser, 9, 2, 2, 4, -4));
    EXPECT_EQ(field->GetBlocksPositions().size(), 10u);
}

TEST_F(LevelControllerTest, EndlessRowsRepeatForAFixedSeedAndScoreEachStep) {
    using Row = std::vector<std::tuple<int, int, int>>;
    // Plays four endless steps on a field of its own and returns its blocks for comparison. The
    // seed is set before the field is initialized, so that the opening rows are drawn from it as
    // well.
    const auto play = [this](int seed) {
        engine::Random::InitState(seed);
        auto& object = world.CreateObject("Endless");
        auto& endless = object.AddComponent<LevelController>();
        endless.BlockPrefabs = blockTemplates;
        std::vector<int> scores;
        endless.OnScoreUpdated.Add([&scores](int score) { scores.push_back(score); });
        endless.InitInfinityLevel();
        for (int step = 0; step < 4; ++step) {
            endless.NextStep({});
            Seconds(0.3);
        }
        // The score is the number of steps taken plus one, so the first step already reports 2.
        EXPECT_EQ(scores, (std::vector<int>{2, 3, 4, 5}));
        Row blocks;
        std::set<std::pair<long, long>> cells;
        for (BlockController* block : endless.GetAllBlockControllers()) {
            // A brick wider or taller than a cell keeps its columns closed to its neighbours.
            const engine::Vector2 anchor = block->GetTransform().LocalPosition().XY();
            // The offset counts the extra cells beyond the anchor, hence the inclusive bounds: an
            // offset of 1 by 1 covers four cells. Inserting a cell that is already taken fails and
            // exposes an overlap.
            for (int i = 0; i <= block->SettleTilesOffset.x; ++i) {
                for (int j = 0; j <= block->SettleTilesOffset.y; ++j) {
                    EXPECT_TRUE(cells
                                    .emplace(std::lround(anchor.x / BoardGrid::CellWidth) + i,
                                             std::lround(anchor.y / BoardGrid::CellHeight) + j)
                                    .second)
                        << "two blocks share a cell";
                }
            }
            const engine::Vector2 at = block->GetTransform().LocalPosition().XY();
            const int health = block->IsBrick() ? static_cast<BrickController*>(block)->Health : 0;
            EXPECT_GE(at.x, -4 * BoardGrid::CellWidth - 1e-3f);
            EXPECT_LE(at.x, 4 * BoardGrid::CellWidth + 1e-3f);
            // Heights are compared in rounded thousandths, so tiny floating-point differences
            // cannot make two equal runs look different.
            blocks.emplace_back(static_cast<int>(block->BlockType),
                                static_cast<int>(std::lround(at.y * 1000)), health);
            if (block->IsBrick()) {
                EXPECT_GE(health, 25);
                EXPECT_LE(health, 2 * 4 + 74);
            }
        }
        world.Destroy(object);
        engine.StepFrames(1);
        return blocks;
    };
    const Row first = play(5);
    // Guards the comparisons below, which would prove little on an almost empty board.
    EXPECT_GE(first.size(), 10u);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST_F(LevelControllerTest, AMultiCellEndlessBrickClosesItsColumnsForItsOwnRowsOnly) {
    // A 2 x 2 brick at column 0: columns 0 and 1 stay closed for this row and the next one.
    field->CloseInfinityStepAppropriateXPositions({1, 1}, 0);
    // A two-wide brick at column -1 would also need column 0, which is closed; at column 2 it
    // needs 2 and 3, both open. At column 4 it would reach column 5, beyond the last one.
    EXPECT_FALSE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, -1));
    EXPECT_TRUE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, 2));
    EXPECT_FALSE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, 4)) << "past the right edge";
    // A closure lasts as many decreases as the brick has rows: two for an offset of 1 in y, one
    // for an offset of 0.
    field->DecreaseInfinityStepClosedXPositions();
    EXPECT_FALSE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, 0));
    field->DecreaseInfinityStepClosedXPositions();
    EXPECT_TRUE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, -1));
    // One row high: closed for the rest of its own row, open again at the next.
    field->CloseInfinityStepAppropriateXPositions({1, 0}, 2);
    EXPECT_FALSE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, 1));
    field->DecreaseInfinityStepClosedXPositions();
    EXPECT_TRUE(field->IsInfinityStepBlockAvailableToCreate({1, 0}, 1));
}

TEST_F(LevelControllerTest, AnEndlessRunEndsOnceWithTheStepsPlusOneAndTheSecondsPlayed) {
    field->InitInfinityLevel();
    const double start = engine::Time::RealtimeSinceStartup();
    std::vector<std::pair<int, int>> ends;
    int failed = 0;
    field->OnInfiniteLevelEnd.Add([&ends](int score, int seconds) { ends.emplace_back(score, seconds); });
    field->OnLevelFailed.Add([&failed] { ++failed; });
    for (int step = 0; step < 9; ++step) {
        field->NextStep({});
        Seconds(0.3);
    }
    // Every brick on the board reaches the fail area in the same physics step.
    Area("FailArea", {0.0f, 0.0f}, {8.0f, 8.0f});
    engine.StepFrames(2);
    const int played = static_cast<int>(engine::Time::RealtimeSinceStartup() - start);
    // Nine steps give a score of 10, and the time is cut to whole seconds. Although many bricks
    // fail together, the end is raised once, and the ordinary failure event stays silent in
    // endless mode.
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{10, played}}));
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(field->IsLevelFinished());
}

TEST_F(LevelControllerTest, DestroyedBricksAreReportedOnceWithTheCountLeftBySetExplodeBrickCount) {
    field->Init(Record(5, {{0, 0, BlockType::Brick, 1}, {1, 0, BlockType::Brick, 1}}));
    field->GetAllBrickControllers()[0]->Collided(1);
    EXPECT_EQ(field->ReportedBrickCount(), std::nullopt);
    // Models a tripled reward: one destroyed brick becomes 3, and that is the number reported.
    field->SetExplodeBrickCount(3 * field->GetExplodeBrickCount());
    field->IncreaseDestroyBricksAmount();
    field->SetExplodeBrickCount(7);
    // Deactivating the object runs the component's OnDisable. The earlier report must stand, so
    // the 7 set in between never replaces the 3.
    fieldObject->SetActive(false);
    EXPECT_EQ(field->ReportedBrickCount(), 3);
}

}  // namespace
}  // namespace quendle
