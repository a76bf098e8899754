/*
 * Applies the rules of both quests to the state held by the user profile: it tests whether a quest
 * is complete, sets up the next one and adds destroyed bricks. It keeps no progress of its own,
 * just references to its peers, so each check reads the profile's current values. Changes go back
 * through the profile's setters, and the result of a brick count is also left in the session for
 * the menu.
 */
#include "game/meta/quests/QuestController.h"

#include <algorithm>

#include "game/core/ControllerManager.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"

namespace quendle {

// Looked up on demand as well as in Start, so that a reset or a brick count still finds its peers
// if it comes first. The lookup repeats until both are found.
void QuestController::ResolvePeers() {
    if (_userController && _sessionDataController) {
        return;
    }
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _sessionDataController = locator->SessionDataController;
    }
}

void QuestController::Start() {
    ResolvePeers();
    if (UserController* user = _userController.Get()) {
        _loadedToken = user->OnUserDataLoaded.Add([this] { InitializeQuest(); });
    }
}

void QuestController::OnDestroy() {
    if (UserController* user = _userController.Get()) {
        user->OnUserDataLoaded.Remove(_loadedToken);
    }
}

bool QuestController::CheckReachLevelQuestRequirements() const {
    const UserController* user = _userController.Get();
    if (user == nullptr || !user->GetReachLevelQuest()) {
        return false;
    }
    return user->GetUserLevel() >= user->GetReachLevelQuest()->requiredLevel;
}

void QuestController::ResetReachLevelQuest() {
    ResolvePeers();
    if (UserController* user = _userController.Get()) {
        const int level = user->GetUserLevel();
        const int step = GameConstants::TOKEN_QUEST_REACH_LEVEL_FREQUENCY;
        // Rounds down to a multiple of the step and adds one step, so the target is strictly above
        // the current level. With a step of 20, level 37 gives 40, and level 40 gives 60.
        user->SetReachLevelQuest(ReachLevelQuestDTO(level - level % step + step));
    }
}

bool QuestController::CheckDestroyBricksQuestRequirements() const {
    const UserController* user = _userController.Get();
    if (user == nullptr || !user->GetDestroyBricksQuest()) {
        return false;
    }
    const DestroyBricksQuestDTO& quest = *user->GetDestroyBricksQuest();
    return quest.currentDestroyAmount >= quest.requiredDestroyAmount;
}

void QuestController::ResetDestroyBricksQuest() {
    ResolvePeers();
    if (UserController* user = _userController.Get()) {
        user->SetDestroyBricksQuest(
            DestroyBricksQuestDTO(GameConstants::TOKEN_QUEST_DESTROY_BRICKS_AMOUNT, 0));
    }
}

void QuestController::IncreaseDestroyBricksQuestDestroyAmount(int destroyAmount) {
    ResolvePeers();
    UserController* user = _userController.Get();
    if (user == nullptr || !user->GetDestroyBricksQuest() || CheckDestroyBricksQuestRequirements()) {
        return;
    }
    DestroyBricksQuestDTO quest = *user->GetDestroyBricksQuest();
    // The check above ensures that some bricks are still missing. At 490 of 500, a level with 25
    // bricks adds 10, and the session is told 10 as well.
    const int added = std::min(destroyAmount, quest.requiredDestroyAmount - quest.currentDestroyAmount);
    quest.currentDestroyAmount += added;
    user->SetDestroyBricksQuest(quest);
    if (SessionDataController* session = _sessionDataController.Get()) {
        session->SetLastBrickDestroyAmountQuest(added);
        session->SetLastBrickDestroyAmountTournament(added);
        // Checked after the profile was updated, so it tells whether these bricks completed the
        // quest.
        session->SetShouldReturnMainMenuForChest(CheckDestroyBricksQuestRequirements());
    }
}

}  // namespace quendle
