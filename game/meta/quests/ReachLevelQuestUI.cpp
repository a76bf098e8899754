/*
 * Shows the reach-level quest either as a chest to claim or as progress towards the target level.
 * Start looks up the controllers and calls Arrange, which sets the view from the user's current
 * data. A claim resets the quest and arranges again, so the widget moves on to the next target
 * without a new scene.
 */
#include "game/meta/quests/ReachLevelQuestUI.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestClaim.h"
#include "game/meta/quests/QuestController.h"
#include "game/records/GameConstants.h"

namespace quendle {

void ReachLevelQuestUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _questController = locator->QuestController;
    }
    if (_claimRewardButton) {
        _initialButtonScale = _claimRewardButton->GetTransform().LocalScale().x;
    }
    // Must follow the scale reading above, because Arrange passes that scale on to the pulse.
    Arrange();
}

void ReachLevelQuestUI::Arrange() {
    const UserController* user = _userController.Get();
    if (user == nullptr || !user->GetReachLevelQuest() || !_questController) {
        return;
    }
    const bool complete = _questController->CheckReachLevelQuestRequirements();
    if (_openStateRectTransform) {
        _openStateRectTransform->SetActive(complete);
    }
    if (_waitStateRectTransform) {
        _waitStateRectTransform->SetActive(!complete);
    }
    const int required = user->GetReachLevelQuest()->requiredLevel;
    if (_levelProgressText) {
        _levelProgressText->GetGameObject().SetActive(!complete);
        _levelProgressText->SetText(std::to_string(user->GetUserLevel()) + "/" + std::to_string(required));
    }
    if (_levelProgressImage && !complete) {
        const float step = GameConstants::TOKEN_QUEST_REACH_LEVEL_FREQUENCY;
        // The bar covers just the last step before the target: level 37 of 40 with a step of 20
        // gives (37 - 20) / 20 = 0.85.
        _levelProgressImage->SetFillAmount(static_cast<float>(user->GetUserLevel() - (required - step)) /
                                           step);
    }
    if (_claimRewardButton) {
        _claimRewardButton->SetInteractable(complete);
    }
    QuestClaim::SetPulse(_claimRewardButtonAnimator.Get(), _referenceAnimator.Get(), _claimRewardButton.Get(),
                         _initialButtonScale, complete);
}

void ReachLevelQuestUI::OnClaimRewardButtonClicked() {
    // The callback tests this reference before use, so a claim that finishes after the widget is
    // gone does nothing.
    const engine::ObjectRef<ReachLevelQuestUI> self(this);
    QuestClaim::Claim(QuestTypes::ReachLevel, _goldBarUI, _lifeBarUI, [self] {
        if (self && self->_questController) {
            self->_questController->ResetReachLevelQuest();
            self->Arrange();
        }
    });
}

}  // namespace quendle
