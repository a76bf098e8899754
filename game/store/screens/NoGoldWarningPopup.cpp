/*
 * Closes the no-gold warning from either of its buttons, and after the store button also asks the
 * popup controller to open the store.
 */
#include "game/store/screens/NoGoldWarningPopup.h"

#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"

namespace quendle {

void NoGoldWarningPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
    }
}

void NoGoldWarningPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

void NoGoldWarningPopup::OnStoreButtonClicked() {
    PlayClickButtonAudio();
    const engine::ObjectRef<PopupController> popups = _popupController;
    // The callback captures the controller reference and not this, so it does not depend on the
    // popup still existing when it runs.
    ClosePopup(true, [popups] {
        if (PopupController* controller = popups.Get()) {
            controller->TriggerOpenStore();
        }
    });
}

}  // namespace quendle
