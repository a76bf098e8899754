#include "game/purchases/StoreSubscriptionController.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/prefs/Preferences.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/RewardController.h"
#include "game/records/ReturnCodes.h"
#include "game/store/PurchaseController.h"
#include "game/store/UniversalDateText.h"

namespace quendle {

void StoreSubscriptionController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _networkController = locator->NetworkController;
        _purchaseController = locator->PurchaseController;
        _rewardController = locator->RewardController;
        _timeController = locator->TimeController;
    }
    if (PurchaseController* purchases = _purchaseController.Get()) {
        _initializedToken = purchases->OnPurchaseInitialized.Add([this] { EndSubscriptionIfNotActive(); });
    }
}

void StoreSubscriptionController::OnDestroy() {
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseInitialized.Remove(_initializedToken);
    }
}

int StoreSubscriptionController::Now() const {
    return _timeController ? _timeController->GetClientUTCTimestamp() : 0;
}

SubscriptionTypes StoreSubscriptionController::GetSubscriptionTypeFromProductType(ProductTypes product) {
    const int value = static_cast<int>(product);
    return value >= 150 && value <= 155 ? static_cast<SubscriptionTypes>(value - 149)
                                        : SubscriptionTypes::None;
}

ProductTypes StoreSubscriptionController::GetProductTypeFromSubscriptionType(SubscriptionTypes type) {
    const int value = static_cast<int>(type);
    return value >= 2 && value <= 6 ? static_cast<ProductTypes>(value + 149)
                                    : ProductTypes::SubscriptionPackWeekly1;
}

void StoreSubscriptionController::StartSubscription(ProductTypes product) {
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    user->SetSubscriptionType(GetSubscriptionTypeFromProductType(product));
    PurchaseController* purchases = _purchaseController.Get();
    const auto info = purchases != nullptr ? purchases->GetSubscriptionInfo(product) : std::nullopt;
    if (!info) {
        return;
    }
    const auto end = static_cast<int>(info->expireDate);
    _logController.Log(velto::VeltoLogLevels::Warning,
                       "Subscription End Time -> " +
                           UniversalFullDateTime(engine::UnixSeconds{info->expireDate}) + " - Timestamp -> " +
                           std::to_string(end));
    user->SetSubscriptionEndTimestamp(end);
    SubscriptionStarted.Invoke();
}

void StoreSubscriptionController::EndSubscription() {
    if (UserController* user = _userController.Get()) {
        user->SetAdsRemovedSubscription(false);
        user->SetSubscriptionType(SubscriptionTypes::None);
    }
    SubscriptionEnded.Invoke();
}

void StoreSubscriptionController::EndSubscriptionIfNotActive() {
    PurchaseController* purchases = _purchaseController.Get();
    const UserController* user = _userController.Get();
    if (purchases == nullptr || user == nullptr || !purchases->IsInitialized() ||
        user->GetSubscriptionType() == SubscriptionTypes::None) {
        return;
    }
    const SubscriptionTypes type = user->GetSubscriptionType();
    const std::string typeName = std::to_string(static_cast<int>(type));
    const auto info = purchases->GetSubscriptionInfo(GetProductTypeFromSubscriptionType(type));
    if (info && info->subscribed == device::StoreFlag::True && info->expired != device::StoreFlag::True) {
        _logController.Log("EndSubscriptionIfNotActive -> Subscription Continuing -> " + typeName + "!");
        return;
    }
    _logController.Log("EndSubscriptionIfNotActive -> Subscription Ending -> " + typeName + "!");
    EndSubscription();
}

bool StoreSubscriptionController::CheckSubscriptionActiveFromType() const {
    const UserController* user = _userController.Get();
    return user != nullptr && user->GetSubscriptionType() != SubscriptionTypes::None;
}

bool StoreSubscriptionController::CheckSubscriptionActiveFromTime() const {
    const UserController* user = _userController.Get();
    return user != nullptr && user->GetSubscriptionEndTimestamp() >= Now();
}

bool StoreSubscriptionController::CheckShowSubscriptionBasicOfferPopupRequirements() const {
    const PopupController* popups = _popupController.Get();
    const UserController* user = _userController.Get();
    if (user == nullptr || _timeController.Get() == nullptr ||
        (popups != nullptr && popups->IsPopupActive()) ||
        user->GetSubscriptionType() != SubscriptionTypes::None) {
        return false;
    }
    const int lastShown = engine::Preferences::Current().GetInt(LastShowBasicOfferKey, 0);
    return _timeController->CheckCurrentDayFutureFromGivenUTCTimestamp(lastShown) &&
           user->GetSessionCount() != 1 && user->GetSubscriptionPopupABStatus() == 1;
}

void StoreSubscriptionController::ShowSubscriptionBasicOfferPopup() {
    engine::Preferences::Current().SetInt(LastShowBasicOfferKey, Now());
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowSubscriptionBasicOfferPopup(std::make_shared<SubscriptionOfferPopupArgs>(
            nullptr, nullptr, [this] { SubscriptionOfferPopupClosed.Invoke(); }));
    }
}

void StoreSubscriptionController::ShowSubscriptionAdvancedOfferPopup() {
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowSubscriptionAdvancedOfferPopup(std::make_shared<SubscriptionOfferPopupArgs>(
            nullptr, nullptr, [this] { SubscriptionOfferPopupClosed.Invoke(); }));
    }
}

bool StoreSubscriptionController::CheckShowSubscriptionRewardPopupRequirements() const {
    const UserController* user = _userController.Get();
    if (user == nullptr || _timeController.Get() == nullptr ||
        user->GetSubscriptionType() == SubscriptionTypes::None) {
        return false;
    }
    return _timeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        user->GetSubscriptionRewardsClaimTimestamp());
}

void StoreSubscriptionController::ShowSubscriptionRewardPopup(
    std::function<void(const SubscriptionReward&)> onClaim, std::function<void(bool claimed)> onClose) {
    PopupController* popups = _popupController.Get();
    if (popups == nullptr) {
        return;
    }
    auto reward = std::make_shared<const SubscriptionReward>(RewardController::CalculateSubscriptionReward());
    auto claimed = std::make_shared<bool>(false);
    const engine::ObjectRef<RewardController> rewards = _rewardController;
    popups->ShowSubscriptionRewardPopup(std::make_shared<SubscriptionRewardPopupArgs>(
        reward,
        [reward, claimed, onClaim, rewards] {
            *claimed = true;
            if (onClaim) {
                onClaim(*reward);
            }
            if (RewardController* controller = rewards.Get()) {
                controller->ClaimSubscriptionReward(*reward);
            }
        },
        nullptr,
        [claimed, onClose] {
            if (onClose) {
                onClose(*claimed);
            }
        }));
}

void StoreSubscriptionController::VerifySubscriptionRewardsOnServer(std::function<void(bool)> callback) {
    _subscriptionRewardsVerifiedOnServer = std::move(callback);
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        return;
    }
    const engine::ObjectRef<StoreSubscriptionController> self(*this);
    network->VerifySubscriptionRewardsRequest([self](const SubscriptionVerifyRewardsResponseDTO& answer) {
        StoreSubscriptionController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        controller->_logController.Log(
            "OnVerifySubscriptionRewardsRequestFinished Code -> " + std::to_string(answer.serverReturnCode) +
            " - Verify Timestamp: " + std::to_string(answer.subscriptionRewardsVerifyTimestamp));
        const bool verified = answer.serverReturnCode == static_cast<int>(ReturnCodes::OK);
        if (answer.serverReturnCode == static_cast<int>(ReturnCodes::AlreadyClaimed)) {
            if (UserController* user = controller->_userController.Get()) {
                user->SetSubscriptionRewardsClaimTimestamp(controller->Now());
            }
        }
        if (auto done = controller->_subscriptionRewardsVerifiedOnServer) {
            done(verified);
        }
    });
}

void StoreSubscriptionController::ClaimSubscriptionRewardsOnServer(std::function<void(bool)> callback) {
    _subscriptionRewardsClaimedOnServer = std::move(callback);
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        return;
    }
    const engine::ObjectRef<StoreSubscriptionController> self(*this);
    network->ClaimSubscriptionRewardsRequest([self](const SubscriptionClaimRewardsResponseDTO& answer) {
        StoreSubscriptionController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        controller->_logController.Log(
            "OnClaimSubscriptionRewardsRequestFinished Code -> " + std::to_string(answer.serverReturnCode) +
            " - Claim Timestamp: " + std::to_string(answer.subscriptionRewardsClaimTimestamp));
        const bool claimed = answer.serverReturnCode == static_cast<int>(ReturnCodes::OK);
        if (claimed) {
            if (UserController* user = controller->_userController.Get()) {
                user->SetSubscriptionRewardsClaimTimestamp(controller->Now());
            }
        }
        if (auto done = controller->_subscriptionRewardsClaimedOnServer) {
            done(claimed);
        }
    });
}

}  // namespace quendle
