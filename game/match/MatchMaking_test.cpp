/*
 * These tests run MatchMakingController and TutorialController against a real profile and scene
 * loader, with a scripted rank controller that makes arena limits and rewards predictable. The
 * fixture registers the scenes, puts the controllers on the locator and begins opening the menu;
 * tests that depend on scene changes then step frames until the wanted scene is active. Expected
 * values are read back from the profile, the MatchOutcome statics, the stored preferences and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "game/core/ControllerManager.h"
#include "game/match/MatchMakingController.h"
#include "game/match/MatchOutcome.h"
#include "game/match/TutorialController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/LocatorFixture.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/social/RankController.h"

namespace quendle {
namespace {

// Arenas from 0, 50 and 100 trophies, each with its own place rewards.
class ScriptedRanks final : public RankController {
public:
    // The limits are inclusive: 49 trophies are order 1, 50 are order 2 and 100 are order 3.
    int GetRankOrder(int trophyCount) const override {
        return trophyCount >= 100 ? 3 : trophyCount >= 50 ? 2 : 1;
    }
    // Looks up the profile at each call, so the answer changes as soon as OnMatchEnded stores the
    // new trophies. It needs a live locator with a profile.
    int GetCurrentRankOrder() const override {
        return GetRankOrder(ControllerManager::Instance()->UserController->GetUserTrophy());
    }
    // Order 2 gives an arena from 50 trophies that pays 200, 100, 40 and 0 for places 1 to 4.
    ArenaConfigDTO GetRankConfig(int rankOrder) const override {
        return ArenaConfigDTO((rankOrder - 1) * 50, 100 * rankOrder, 50 * rankOrder, 20 * rankOrder, 0);
    }
};

// The match's peers on the starter scene's locator: the arenas above, the tutorial and the scene
// loader with its transition scenes; the menu and the level scene are empty ones.
class MatchMakingTest : public testing::LocatorFixture {
protected:
    MatchMakingTest() {
        MetaSceneContent::RegisterTransitionScenes(engine.Scenes());
        for (const char* name : {"MenuScene", "GameplayScene"}) {
            // Empty scenes are enough, as the tests look at which scene is active and not at what
            // it holds.
            engine.Scenes().Register(name, [](engine::World&) {});
        }
        // The rank controller has to be on the locator by the time MatchMakingController::Start
        // copies its references; otherwise OnMatchEnded would skip the gold.
        StartControllers([this](ControllerManager& controllers, engine::GameObject& object) {
            controllers.RankController = object.AddComponent<ScriptedRanks>();
            controllers.TutorialController = object.AddComponent<TutorialController>();
            match = &object.AddComponent<MatchMakingController>();
            controllers.MatchMakingController = match;
            controllers.SceneLoadingController =
                MetaSceneContent::AddSceneLoadingController(engine.GetWorld(), object);
        });
        locator->SceneLoadingController->OpenScene("MenuScene");
        // These are statics and outlive a fixture, so a result booked by one test would otherwise
        // show up in the next.
        MatchOutcome::DeltaTrophy = 0;
        MatchOutcome::ShowRankUpCelebration = false;
    }

    // Gives the number of frames stepped, or -1 if the scene has not become active within the
    // limit; the cancel test relies on that -1.
    int FramesUntilScene(std::string_view name, int limit = 500) {
        return FramesUntil([this, name] { return engine.Scenes().ActiveScene().name == name; }, limit);
    }

    MatchMakingController* match = nullptr;
};

TEST_F(MatchMakingTest, APendingCancelSwallowsOneStartAndTheNextStartsTheLevel) {
    ASSERT_NE(match, nullptr);
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    // Set to false first, so that the check after the swallowed start shows that StartMatch did
    // not touch it.
    user->SetUserInGame(false);
    match->CancelFirstMatchWillStart();
    match->StartMatch(1);
    EXPECT_FALSE(match->IsMatchCanceled());
    EXPECT_FALSE(user->IsUserInGame());
    // Watching 100 frames shows that no delayed scene change was queued either.
    EXPECT_EQ(FramesUntilScene("GameplayScene", 100), -1);

    // Profile level 7 and argument 1 differ on purpose: LevelInfo must report the argument.
    user->SetUserLevel(7);
    match->StartMatch(1);
    EXPECT_TRUE(user->IsUserInGame());
    EXPECT_EQ(match->LevelInfo().level, 1);
    EXPECT_EQ(match->LevelInfo().version, 1);
    EXPECT_GT(FramesUntilScene("GameplayScene"), 0);
    // The in-level flag is stored with the profile.
    EXPECT_NE(preferences.GetString(UserController::CurrentUserKey).find("\"InGame\":true"),
              std::string::npos);
}

TEST_F(MatchMakingTest, TrophiesAndTheWinStreakFollowThePlace) {
    struct Case {
        int place;
        int trophies;
        int expected;
        int streakAfter;
    };
    // Third place with 5 and last place with 15 would fall below zero and must stop there; 30 and
    // 60 show the full loss of 10 and 20.
    for (const Case c : {Case{1, 0, 20, 3}, Case{2, 40, 50, 0}, Case{3, 5, 0, 0}, Case{3, 30, 20, 0},
                         Case{4, 15, 0, 0}, Case{4, 60, 40, 0}}) {
        // Puts place and trophies into one number for a failure message: 3005 is third place with
        // 5 trophies.
        SCOPED_TRACE(c.place * 1000 + c.trophies);
        user->SetUserTrophy(c.trophies);
        // A reset and two wins bring the streak to 2, so a further win gives 3 and any other place
        // gives 0.
        user->ResetUserWinSequence();
        user->IncreaseUserWinSequence();
        user->IncreaseUserWinSequence();
        EXPECT_EQ(match->CalculateTrophy(c.place), c.expected);
        EXPECT_EQ(user->GetUserWinSequenceCount(), c.streakAfter);
        // CalculateTrophy just returns the count; storing it is left to OnMatchEnded.
        EXPECT_EQ(user->GetUserTrophy(), c.trophies);
    }
}

TEST_F(MatchMakingTest, AMatchResultBooksTrophiesAndTheRewardOfTheArenaReached) {
    // Both the count of 40 and the record of 45 lie in the first arena, so a win to 60 crosses the
    // limit at 50 and must raise the celebration.
    user->SetUserTrophy(40);
    user->SetUserMaxReachedTrophy(45);
    user->SetGold(10);
    user->SetUserInGame(true);
    match->OnMatchEnded(1, true, "", 0, 0);
    // 60 trophies: arena 2, whose first place pays 200, doubled by the video.
    EXPECT_EQ(user->GetUserTrophy(), 60);
    EXPECT_EQ(user->GetGold(), 10 + 400);
    EXPECT_FALSE(user->IsUserInGame());
    EXPECT_EQ(MatchOutcome::DeltaTrophy, 20);
    EXPECT_EQ(user->GetUserMaxReachedTrophy(), 60);
    EXPECT_TRUE(MatchOutcome::ShowRankUpCelebration);

    // Lowered by hand because OnMatchEnded only ever raises it; the next check would otherwise see
    // the old value.
    MatchOutcome::ShowRankUpCelebration = false;
    // 60 - 20 = 40 falls back to the first arena, whose last place pays 0, so the gold stays at
    // 410 and the record at 60.
    match->OnMatchEnded(4, false, "", 0, 0);
    EXPECT_EQ(user->GetUserTrophy(), 40);
    EXPECT_EQ(user->GetGold(), 410);
    EXPECT_EQ(MatchOutcome::DeltaTrophy, -20);
    EXPECT_EQ(user->GetUserMaxReachedTrophy(), 60);
    EXPECT_FALSE(MatchOutcome::ShowRankUpCelebration);

    // Values on both sides of 1 to 4, each asking for the doubled reward, so a wrongly booked one
    // would show in the gold.
    for (const int place : {0, 5, -3}) {
        match->OnMatchEnded(place, true, "", 0, 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "a match ended in place " + std::to_string(place)));
    }
    EXPECT_EQ(user->GetUserTrophy(), 40);
    EXPECT_EQ(user->GetGold(), 410);
}

TEST_F(MatchMakingTest, TheTutorialCountsAsDoneAndIsNeverStarted) {
    TutorialController* tutorial = locator->TutorialController.Get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    // With a first session and no stored key, neither of those two conditions can explain the
    // answer of true below.
    ASSERT_EQ(user->GetSessionCount(), 1);
    EXPECT_TRUE(tutorial->IsFirstGameplayTutorialCompleted());
    // The key is written just on the path that answers false, so its absence shows that path was
    // not taken.
    EXPECT_FALSE(preferences.HasKey(TutorialController::FirstGameplayTutorialCompletedKey));
    // No template of the tutorial's name is registered here, so the start ends at the empty-name
    // check, before the playing flag is set.
    match->StartFirstGameplayTutorial();
    EXPECT_FALSE(match->IsPlayingTutorialLevel);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no Levels/TutorialLevel"));
}

}  // namespace
}  // namespace quendle
