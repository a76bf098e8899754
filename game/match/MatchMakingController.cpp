/*
 * Starting a level and booking an arena result both run through the profile held by
 * UserController. StartMatch and StartFirstGameplayTutorial fill _levelInfo, mark the profile as
 * in a level and then ask the scene loader for the gameplay scene. OnMatchEnded goes the other
 * way: it takes the place reached, turns it into trophies with CalculateTrophy, pays gold by arena
 * and leaves the change in the MatchOutcome statics. Start has to run first, because the profile
 * and rank references are copied from the locator there.
 */
#include "game/match/MatchMakingController.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/match/MatchOutcome.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/social/RankController.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "MatchMakingController";

}  // namespace

void MatchMakingController::Start() {
    TakeReferences();
}

void MatchMakingController::TakeReferences() {
    // Without a locator the references stay empty; the methods below test the ones they use before
    // calling through them.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _syncController = locator->SyncController;
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
        _rankController = locator->RankController;
        _tutorialController = locator->TutorialController;
    }
}

void MatchMakingController::StartMatch(int levelId) {
    // A pending cancel uses up exactly one call: the flag is cleared, and level info, profile and
    // scene stay untouched. The following call starts normally.
    if (_matchCanceled) {
        _matchCanceled = false;
        return;
    }
    _levelInfo = LevelDTO{};
    _levelInfo.level = levelId;
    _levelInfo.version = 1;
    // The in-level mark is set before the scene is requested. A missing profile does not stop the
    // start; just the mark is left out.
    if (UserController* user = _userController.Get()) {
        user->SetUserInGame(true);
    }
    OpenGameplayScene();
}

void MatchMakingController::OpenGameplayScene() {
    ControllerManager* locator = ControllerManager::Instance();
    if (SceneLoadingController* loader =
            locator != nullptr ? locator->SceneLoadingController.Get() : nullptr) {
        loader->OpenScene(std::string(GameplaySceneName));
        return;
    }
    SkipAbsentControllerCall(Caller, "SceneLoadingController.OpenScene(\"GameplayScene\")");
}

void MatchMakingController::LoadTutorialLevel() {
    _lastPlayedLevelId = 0;
    // The name is kept only if a template of that name is registered, so an empty _loadedLevel
    // means there is nothing to load. LoadLevel follows the same rule: level 12 looks for
    // "Levels/Level12".
    _loadedLevel = GetWorld().Templates().Contains(TutorialLevelResource) ? TutorialLevelResource : "";
}

void MatchMakingController::LoadLevel(int levelId) {
    _lastPlayedLevelId = levelId;
    const std::string name = LevelResourcePrefix + std::to_string(levelId);
    _loadedLevel = GetWorld().Templates().Contains(name) ? name : "";
}

void MatchMakingController::StartFirstGameplayTutorial() {
    // Must come before the check, as it sets _loadedLevel, and also _lastPlayedLevelId to 0, which
    // becomes the level number in _levelInfo below.
    LoadTutorialLevel();
    if (_loadedLevel.empty()) {
        // The game ships no tutorial level: there is nothing to play.
        engine::Log::Error("MatchMakingController: no " + std::string(TutorialLevelResource) +
                           " to start the tutorial with");
        return;
    }
    _levelInfo = LevelDTO{};
    _levelInfo.level = _lastPlayedLevelId;
    _levelInfo.version = 1;
    IsPlayingTutorialLevel = true;
    if (UserController* user = _userController.Get()) {
        user->SetUserInGame(true);
    }
    OpenGameplayScene();
}

// Returns the new count without storing it, but does change the win streak, so calling it twice
// for one match counts a win twice. Without a profile the result is 0.
int MatchMakingController::CalculateTrophy(int myOrder) {
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return 0;
    }
    const int trophies = user->GetUserTrophy();
    switch (myOrder) {
        case 1:
            user->IncreaseUserWinSequence();
            return trophies + WinTrophies;
        case 2:
            user->ResetUserWinSequence();
            return trophies + SecondPlaceTrophies;
        case 3:
            user->ResetUserWinSequence();
            // Losses stop at zero: third place with 5 trophies gives max(0, 5 - 10) = 0.
            return std::max(0, trophies + ThirdPlaceTrophies);
        default:
            user->ResetUserWinSequence();
            return std::max(0, trophies + LastPlaceTrophies);
    }
}

void MatchMakingController::OnMatchEnded(int myOrder, bool isVideoWatched, const std::string&, int, int) {
    // Refused before any state changes. The lower bound also matters for the reward index below,
    // where place 0 would become -1 and wrap to a huge unsigned number.
    if (myOrder < 1 || myOrder > Places) {
        engine::Log::Error("MatchMakingController: a match ended in place " + std::to_string(myOrder) +
                           ", not 1 to " + std::to_string(Places) + "; nothing is booked");
        return;
    }
    UserController* user = _userController.Get();
    if (user == nullptr) {
        engine::Log::Error("MatchMakingController: no profile to book a match result in");
        return;
    }
    IsPlayingTutorialLevel = false;
    // Read before SetUserTrophy overwrites it, since DeltaTrophy needs the old count.
    const int before = user->GetUserTrophy();
    const int after = CalculateTrophy(myOrder);
    user->SetUserTrophy(after);
    user->SetUserInGame(false);

    const RankController* ranks = _rankController.Get();
    if (ranks == nullptr) {
        SkipAbsentControllerCall(Caller, "RankController.GetRankConfig");
    } else {
        // The new trophies are already stored here, so a rank controller that reads the profile's
        // count pays by the arena just reached, not the one the match began in.
        const ArenaConfigDTO arena = ranks->GetRankConfig(ranks->GetCurrentRankOrder());
        const auto place = static_cast<std::size_t>(myOrder - 1);
        // Place 1 reads entry 0. An arena that lists fewer rewards than places pays 0 for the
        // rest.
        const int reward = place < arena.rewardGolds.size() ? arena.rewardGolds[place] : 0;
        user->SetGold(user->GetGold() + (isVideoWatched ? 2 * reward : reward));
    }
    // The real change after the stop at zero: last place with 15 trophies books -15, not -20.
    MatchOutcome::DeltaTrophy = after - before;

    if (after > user->GetUserMaxReachedTrophy()) {
        // The old order has to be taken before the record is raised. With arenas starting at 0 and
        // 50, a record going from 45 to 60 moves from order 1 to 2 and raises the celebration
        // flag. Comparing with the record means that regaining lost trophies does not celebrate
        // again. The flag is not lowered here.
        const int oldOrder = ranks != nullptr ? ranks->GetRankOrder(user->GetUserMaxReachedTrophy()) : 1;
        user->SetUserMaxReachedTrophy(after);
        if (ranks != nullptr && ranks->GetRankOrder(after) > oldOrder) {
            MatchOutcome::ShowRankUpCelebration = true;
        }
    }
}

}  // namespace quendle
