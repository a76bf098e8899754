/*
 * Shows the best score, read once at Init, and keeps the current score in step with the level
 * controller's score event until the panel is destroyed.
 */
#include "game/gameplay/InfinityHighScoreTopPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/field/LevelController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void InfinityHighScoreTopPanel::Init(LevelController& levelController) {
    if (const ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    _levelController = levelController;
    GetGameObject().SetActive(true);
    if (_bestScoreText) {
        _bestScoreText->SetText(std::to_string(_userController ? _userController->GetUserHighScore() : 0));
    }
    if (_currentScoreText) {
        // The count starts at 1 and stays there until the first score event replaces it.
        _currentScoreText->SetText("1");
    }
    // The handler captures this panel, so the token must be kept for removal in OnDestroy.
    _scoreToken = levelController.OnScoreUpdated.Add([this](int step) { OnLevelStepUpdated(step); });
}

void InfinityHighScoreTopPanel::OnLevelStepUpdated(int currentStep) {
    if (_currentScoreText) {
        _currentScoreText->SetText(std::to_string(currentStep));
    }
}

// The level controller may be gone first; the reference then yields null and there is nothing to
// unsubscribe from.
void InfinityHighScoreTopPanel::OnDestroy() {
    if (LevelController* field = _levelController.Get()) {
        field->OnScoreUpdated.Remove(_scoreToken);
    }
}

}  // namespace quendle
