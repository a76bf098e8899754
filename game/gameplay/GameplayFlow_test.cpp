#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/time/Time.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

// The gameplay scene in normal play: a locator with the profile and the lives, kept across
// scenes as the starter scene keeps it, and a fresh profile at the level given.
class GameplayFlowTest : public GameplayFixture {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("quendle-gameplay-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Files::SetDataFolder(_folder);
        GameplayFixture::SetUp();
    }

    void TearDown() override {
        GameplayFixture::TearDown();
        engine::Files::SetDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    GamePlaySceneController& Play(int profileLevel) {
        engine::GameObject& root = World().CreateObject("ControllerManager");
        auto& locator = root.AddComponent<ControllerManager>();
        user = &World().CreateObject("UserController", &root).AddComponent<UserController>();
        lives = &World().CreateObject("LifeController", &root).AddComponent<LifeController>();
        locator.UserController = *user;
        locator.LifeController = *lives;
        World().DontDestroyOnLoad(root);
        user->InitUser([] {});
        user->SetUserLevel(profileLevel);
        Engine().Boot(GameplaySceneName);
        Engine().Step();
        return *World().FindObjectOfType<GamePlaySceneController>();
    }

    GamePlaySceneController* Scene() { return World().FindObjectOfType<GamePlaySceneController>(); }

    UserController* user = nullptr;
    LifeController* lives = nullptr;

private:
    std::filesystem::path _folder;
};

TEST_F(GameplayFlowTest, AWinGivesTheLifeBackStoresTheNextLevelAndMovesOnToIt) {
    GamePlaySceneController& scene = Play(5);
    EXPECT_EQ(scene.CurrentLevel(), 5);
    EXPECT_EQ(scene.TotalBallPower(), 5);
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(user->GetLastLevelTryCount(), 1);
    EXPECT_EQ(user->GetMaxPlayedLevel(), 5);

    scene.OnLevelCompleted();
    EXPECT_TRUE(scene.IsGameEnd);
    EXPECT_EQ(user->GetUserLevel(), 6);
    EXPECT_EQ(user->GetLastLevelTryCount(), 0);
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    // Without the level-success popup the game goes on as its next button would.
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &scene; }, 200));
    Engine().Step();
    EXPECT_EQ(Scene()->CurrentLevel(), 6);
}

TEST_F(GameplayFlowTest, WinningLevel1200LeadsToTheEndlessMode) {
    GamePlaySceneController& last = Play(1200);
    last.OnLevelCompleted();
    EXPECT_EQ(user->GetUserLevel(), 1201);
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &last; }, 200));
    Engine().Step();
    GamePlaySceneController& endless = *Scene();
    EXPECT_TRUE(endless.IsInfiniteLevel());
    EXPECT_EQ(endless.CurrentLevel(), 0);
    EXPECT_EQ(endless.TotalBallPower(), 50);
    EXPECT_EQ(endless.BallCount(), 50);
    // An endless end keeps the best score; the one continue is offered before the end popup.
    endless.OnInfiniteLevelEnd(7, 30);
    EXPECT_EQ(user->GetUserHighScore(), 7);
    EXPECT_EQ(endless.ConsecutiveFailAmountInLevel(), 1);
}

TEST_F(GameplayFlowTest, AFailWaitsAFractionOfASecondKeepsTheLifeAndReplays) {
    GamePlaySceneController& scene = Play(3);
    scene.OnLevelFailed();
    EXPECT_TRUE(scene.IsGameEnd);
    EXPECT_EQ(scene.ConsecutiveFailAmountInLevel(), 1);
    EXPECT_FALSE(_log.Contains("the no-moves offer is skipped"));
    // 0.15 s of game time at 20 ms a frame.
    Engine().StepFrames(7);
    EXPECT_FALSE(_log.Contains("the no-moves offer is skipped"));
    Engine().StepFrames(2);
    EXPECT_TRUE(_log.Contains("the no-moves offer is skipped"));
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(user->GetUserLevel(), 3);
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &scene; }, 200));
    Engine().Step();
    EXPECT_EQ(Scene()->CurrentLevel(), 3);
    EXPECT_EQ(lives->GetCurrentLife(), 3);
}

struct TierCase {
    int tier;
    int lost;
    int after;
};

TEST(DifficultyTierTest, AWinHalvesTheTierRoundingUpAfterALossAndRaisesItOtherwise) {
    const std::vector<TierCase> cases{{5, 1, 3}, {1, 2, 1}, {0, 1, 0}, {4, 0, 5}, {0, 0, 1}};
    for (const TierCase& c : cases) {
        EXPECT_EQ(GamePlaySceneController::NextDifficultyTier(c.tier, c.lost), c.after)
            << c.tier << " after " << c.lost << " losses";
    }
}

}  // namespace
}  // namespace quendle
