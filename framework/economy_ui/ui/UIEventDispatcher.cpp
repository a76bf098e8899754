/*
 * Hands the component's event type and payload to the host's UI module; without a host or module
 * nothing happens.
 */
#include "framework/economy_ui/ui/UIEventDispatcher.h"

#include "framework/core/NorvoGameManager.h"

namespace norvo {

void UIEventDispatcher::DispatchUIEvent() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (IUIManager* ui = host != nullptr ? host->UIManager() : nullptr) {
        ui->DispatchUIEvent(eventType, eventData);
    }
}

}  // namespace norvo
