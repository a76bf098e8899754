/*
 * Keeps a coin text in step with the controller's balance. Start launches a routine that waits for
 * the controller, then Setup shows the current balance and subscribes to later changes.
 */
#include "framework/economy_ui/older_economics/NorvoCurrencyUI.h"

#include <string>

#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {

void NorvoCurrencyUI::Start() {
    StartRoutine(WaitForController());
}

// The counter may start before the controller exists. Setup uses the instance without a null
// check, so it must run only after this wait.
engine::Routine NorvoCurrencyUI::WaitForController() {
    co_await engine::WaitUntil([] { return GameEconomicsController::Instance() != nullptr; });
    Setup();
}

void NorvoCurrencyUI::Setup() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (CoinAmountText != nullptr) {
        CoinAmountText->SetText(std::to_string(controller->GetTotalCoins()));
    }
    _coinsListener = controller->TotalCoinsChanged().Add(
        [this](int oldAmount, int newAmount) { OnTotalCoinsChanged(oldAmount, newAmount); });
}

void NorvoCurrencyUI::OnTotalCoinsChanged(int, int newAmount) {
    if (CoinAmountText != nullptr) {
        CoinAmountText->SetText(std::to_string(newAmount));
    }
}

// The callback captures this counter, so it is removed here while the controller may live on.
void NorvoCurrencyUI::OnDestroy() {
    if (GameEconomicsController* controller = GameEconomicsController::Instance()) {
        controller->TotalCoinsChanged().Remove(_coinsListener);
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics
