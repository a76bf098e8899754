/*
 * Opens the shop on a click and switches a badge animation according to the coin balance. The
 * balance arrives on enabling, when initialisation completes and whenever the total changes, and
 * each of these ends in PlayNotificationBadgeAnimation.
 */
#include "framework/economy_ui/older_economics/NorvoShopButton.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {

void NorvoShopButton::OnEnable() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (controller == nullptr) {
        engine::Log::Error("[GEM] Game economics is not enabled");
        return;
    }
    if (controller->IsInitCompleted()) {
        // The change event reports only later changes, so the current balance is applied here.
        PlayNotificationBadgeAnimation(controller->GetTotalCoins());
    } else if (!_initListener.IsValid()) {
        // The token check keeps a button that is enabled twice before initialisation from
        // subscribing twice.
        _initListener = controller->InitCompleted().Add([this] {
            if (const GameEconomicsController* ready = GameEconomicsController::Instance()) {
                PlayNotificationBadgeAnimation(ready->GetTotalCoins());
            }
        });
    }
}

void NorvoShopButton::Start() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (controller == nullptr) {
        engine::Log::Error("[GEM] Game economics is not enabled");
        return;
    }
    if (_shopButton != nullptr) {
        _shopButton->OnClick().Add([this] { OpenShop(); });
    }
    _coinsListener = controller->TotalCoinsChanged().Add(
        [this](int, int newAmount) { PlayNotificationBadgeAnimation(newAmount); });
}

// Both listeners capture this button and would otherwise be called after it is gone.
void NorvoShopButton::OnDestroy() {
    if (GameEconomicsController* controller = GameEconomicsController::Instance()) {
        controller->InitCompleted().Remove(_initListener);
        controller->TotalCoinsChanged().Remove(_coinsListener);
    }
}

void NorvoShopButton::PlayNotificationBadgeAnimation(int newAmount) {
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    if (_badgeAnimator != nullptr && controller != nullptr) {
        // A balance equal to the lowest price is enough: with a price of 100, 100 coins turn the
        // badge on and 99 turn it off.
        _badgeAnimator->SetBool(BadgeParameter, controller->MinMoneyRequiredToBuyItem() <= newAmount);
    }
}

void NorvoShopButton::OpenShop() {
    if (GameEconomicsController* controller = GameEconomicsController::Instance()) {
        controller->ShowShopScreen();
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics
