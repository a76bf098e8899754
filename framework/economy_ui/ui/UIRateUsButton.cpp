/*
 * Ties a listener for the rate-us click to the component's life: added in Awake, removed in
 * OnDestroy.
 */
#include "framework/economy_ui/ui/UIRateUsButton.h"

#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {
IUIManager* UI() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->UIManager() : nullptr;
}
}  // namespace

void UIRateUsButton::Awake() {
    if (IUIManager* ui = UI()) {
        ui->SubscribeUIEvent(UIEventType::OnRateUsButtonClicked,
                             OnEventSent::Of(this, &UIRateUsButton::Open));
    }
}

// The delegate is built again from the same object and method as in Awake, so that it matches the
// subscription to remove.
void UIRateUsButton::OnDestroy() {
    if (IUIManager* ui = UI()) {
        ui->UnsubscribeUIEvent(UIEventType::OnRateUsButtonClicked,
                               OnEventSent::Of(this, &UIRateUsButton::Open));
    }
}

void UIRateUsButton::Open(const UIEventData&) {}

}  // namespace norvo
