/*
 * Shows the profile's remaining rewarded-video count in a text, written once at start and again on
 * each change event from the advertisement controller.
 */
#include "game/meta/quests/RewardedVideoLimitUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {

void RewardedVideoLimitUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _advertisementController = locator->AdvertisementController;
    }
    if (AdvertisementController* ads = _advertisementController.Get()) {
        _limitToken = ads->OnRewardedVideoLimitChanged.Add(this, &RewardedVideoLimitUI::UpdateText);
    }
    // The event only reports later changes, so the first value has to be written here.
    UpdateText();
}

// The listener is bound to this component, so it must be gone before the component is.
void RewardedVideoLimitUI::OnDestroy() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedVideoLimitChanged.Remove(_limitToken);
    }
}

void RewardedVideoLimitUI::UpdateText() {
    if (_remainingRewardedVideoLimitText && _userController) {
        _remainingRewardedVideoLimitText->SetText(
            std::to_string(_userController->GetRewardedVideoRemainingLimit()));
    }
}

}  // namespace quendle
