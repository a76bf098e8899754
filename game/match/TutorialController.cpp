/*
 * Answers whether the first-gameplay tutorial is done from a configuration switch, the session
 * count and a stored key.
 */
#include "game/match/TutorialController.h"

#include "engine/prefs/Preferences.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void TutorialController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _configController = locator->ConfigController;
    }
}

bool TutorialController::IsFirstGameplayTutorialCompleted() {
    // Lets a caller ask before Start has run.
    if (!_userController) {
        Start();
    }
    const UserController* user = _userController.Get();
    engine::Preferences& preferences = engine::Preferences::Current();
    if (!ConfigController::IsStartFromGameplay || user == nullptr || user->GetSessionCount() != 1 ||
        preferences.HasKey(FirstGameplayTutorialCompletedKey)) {
        return true;
    }
    // Written before answering false, so the next call finds the key and answers true; asking is
    // therefore not free of effect.
    preferences.SetInt(FirstGameplayTutorialCompletedKey, 1);
    return false;
}

}  // namespace quendle
