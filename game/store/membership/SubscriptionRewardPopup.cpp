/*
 * Shows the daily membership reward and takes the player through claiming it. Awake hides the
 * rows, ArrangePopup takes in the reward and callbacks, and Start fills the rows from them, so
 * they must run in that order. A claim passes through a network check, a sync if one is due,
 * verification and then the claim on the server. Apart from the offline case, each way out ends in
 * Finish, which removes the waiting sign and closes the popup once.
 */
#include "game/store/membership/SubscriptionRewardPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/SubscriptionRewardPopupArgs.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/purchases/StoreSubscriptionController.h"

namespace quendle {
namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void SubscriptionRewardPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _networkController = locator->NetworkController;
        _subscriptionController = locator->SubscriptionController.As<StoreSubscriptionController>();
        _timeController = locator->TimeController;
        _syncController = locator->SyncController;
    }
    // Rows begin hidden and Start shows only those with something in them, so an absent or zero
    // reward leaves no empty row.
    SetShown(_noAdsRewardRow, false);
    SetShown(_infiniteLifeRewardRow, false);
    SetShown(_goldRewardRow, false);
}

void SubscriptionRewardPopup::ArrangePopup(PopupArgs& popupArgs) {
    // With arguments of another type the reward and claim callback stay unset, but the close
    // callback is still taken, as it belongs to the base arguments.
    if (auto* args = dynamic_cast<SubscriptionRewardPopupArgs*>(&popupArgs)) {
        _subscriptionReward = args->SubscriptionReward;
        _onClaim = args->OnClaim;
    }
    _onClose = popupArgs.OnPopupClose;
}

void SubscriptionRewardPopup::Start() {
    SetShown(_noAdsRewardRow, true);
    SetText(_noAdsRewardText, "No Ads");
    if (_subscriptionReward && _subscriptionReward->InfiniteLifeRewardMinutes > 0) {
        SetShown(_infiniteLifeRewardRow, true);
        SetText(_infiniteLifeRewardText, TimeController::GetPrettyTimeText(
                                             _subscriptionReward->InfiniteLifeRewardMinutes * 60, false));
    }
    if (_subscriptionReward && _subscriptionReward->GoldRewardAmount > 0) {
        SetShown(_goldRewardRow, true);
        SetText(_goldRewardText, "+" + std::to_string(_subscriptionReward->GoldRewardAmount));
    }
    const bool claimable = IsRewardClaimable();
    if (_closeButton) {
        // While the reward can be claimed the close button is hidden and the claim button is the
        // way on. Otherwise they swap roles, so one of the two can be used in either state.
        _closeButton->GetGameObject().SetActive(!claimable);
    }
    SetText(_claimRewardText, claimable ? ClaimText : ClaimedText);
    if (_claimRewardButton) {
        _claimRewardButton->SetInteractable(claimable);
    }
}

bool SubscriptionRewardPopup::IsRewardClaimable() const {
    const UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    // Without the user or the time nothing can be decided; answering false keeps the close button
    // available.
    if (user == nullptr || time == nullptr) {
        return false;
    }
    const int lastClaim = user->GetSubscriptionRewardsClaimTimestamp();
    // A timestamp of zero or less means no claim is on record. For any other value the time
    // controller decides.
    return lastClaim <= 0 || time->CheckCurrentDayFutureFromGivenUTCTimestamp(lastClaim);
}

void SubscriptionRewardPopup::OnClaimRewardButtonClicked() {
    PlayClickButtonAudio();
    // Comes first so that a second tap cannot start another claim while the requests are running.
    SetPreloader(true);
    const NetworkController* network = _networkController.Get();
    if (network == nullptr || !network->IsNetworkConnected()) {
        // The backdrop stays for the message; the button's close handler is not told, so the
        // bars stay as they are.
        _closing = true;
        ClosePopup(false, nullptr);
        if (PopupController* popups = _popupController.Get()) {
            popups->ShowMessagePopup(std::make_shared<MessagePopupArgs>(NoInternetText));
        }
        return;
    }
    SyncController* sync = _syncController.Get();
    // With no sync controller, or with nothing left to sync, verification starts at once;
    // otherwise it waits for the sync to succeed.
    if (sync == nullptr || sync->IsUserFullySynced()) {
        VerifyOnServer();
        return;
    }
    const engine::ObjectRef<SubscriptionRewardPopup> self(this);
    sync->SyncNow(
        [self] {
            if (SubscriptionRewardPopup* popup = self.Get()) {
                popup->VerifyOnServer();
            }
        },
        [self] {
            if (SubscriptionRewardPopup* popup = self.Get()) {
                // A failed sync ends the attempt without a claim and closes the popup.
                popup->Finish();
            }
        });
}

void SubscriptionRewardPopup::VerifyOnServer() {
    StoreSubscriptionController* subscriptions = _subscriptionController.Get();
    if (subscriptions == nullptr) {
        // Leaving without Finish would keep the waiting sign up and the buttons disabled.
        Finish();
        return;
    }
    const engine::ObjectRef<SubscriptionRewardPopup> self(this);
    subscriptions->VerifySubscriptionRewardsOnServer([self](bool verified) {
        if (SubscriptionRewardPopup* popup = self.Get()) {
            popup->OnSubscriptionRewardsVerifiedOnServer(verified);
        }
    });
}

void SubscriptionRewardPopup::OnSubscriptionRewardsVerifiedOnServer(bool isVerifiedOnServer) {
    _logController.Log("OnSubscriptionRewardsVerifiedOnServer isVerifiedOnServer -> " +
                       std::string(isVerifiedOnServer ? "True" : "False"));
    StoreSubscriptionController* subscriptions = _subscriptionController.Get();
    if (!isVerifiedOnServer || subscriptions == nullptr) {
        Finish();
        return;
    }
    // The grant waits for the backend to record the claim. Once it has, the reward is the
    // player's even when this popup has gone meanwhile.
    const engine::ObjectRef<SubscriptionRewardPopup> self(this);
    // The claim callback is copied into the lambda because the popup, and its member with it, may
    // be gone when the answer arrives. It runs before Finish, so the claim is reported before the
    // close.
    subscriptions->ClaimSubscriptionRewardsOnServer([self, onClaim = _onClaim](bool claimed) {
        SubscriptionRewardPopup* popup = self.Get();
        if (popup != nullptr) {
            popup->OnSubscriptionRewardsClaimedOnServer(claimed);
        }
        if (claimed && onClaim) {
            onClaim();
        }
        if (popup != nullptr) {
            popup->Finish();
        }
    });
}

void SubscriptionRewardPopup::OnSubscriptionRewardsClaimedOnServer(bool isClaimedOnServer) {
    _logController.Log("OnSubscriptionRewardsClaimedOnServer isClaimedOnServer -> " +
                       std::string(isClaimedOnServer ? "True" : "False"));
}

void SubscriptionRewardPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    Finish();
}

// Showing the sign also disables the controls of the whole canvas group; without such a group only
// the sign changes.
void SubscriptionRewardPopup::SetPreloader(bool shown) {
    SetShown(_preloader, shown);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(!shown);
    }
}

void SubscriptionRewardPopup::Finish() {
    SetPreloader(false);
    // Several paths can lead here, and the offline path sets the flag itself. The check keeps the
    // close callback from being passed on twice.
    if (_closing) {
        return;
    }
    _closing = true;
    ClosePopup(true, _onClose);
}

}  // namespace quendle
