/*
 * Waits for the outcome of a purchase and passes it on to the result card exactly once. Enabling
 * the card subscribes to the purchase controller's success and failure events and starts the time
 * limit. An outcome is handed over after a short delay, and the time limit hands over a failure if
 * none has come. Two flags keep these paths apart: one marks that an outcome arrived, the other
 * that the card is already closing.
 */
#include "game/store/screens/PurchaseValidatingPopup.h"

#include <memory>
#include <string>

#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/PurchaseResponsePopupArgs.h"
#include "game/store/PurchaseController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {

// OnEnable subscribes through the purchase controller, so the references have to be set before it
// runs.
void PurchaseValidatingPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
        _purchaseController = locator->PurchaseController;
    }
}

void PurchaseValidatingPopup::OnEnable() {
    if (PurchaseController* purchases = _purchaseController.Get()) {
        // Both handlers capture a bare this, so the tokens must be kept for OnDisable to remove
        // them.
        _succeedToken = purchases->OnPurchaseItemSucceed.Add(
            [this](ProductTypes, const std::string&, const std::string&, const std::string&,
                   const std::string&, double, bool) { OnPurchaseResponse(true); });
        _failedToken =
            purchases->OnPurchaseItemFailed.Add([this](StoreFailureReason) { OnPurchaseResponse(false); });
    }
    // Disabling the card does not cancel this timer, so it goes through a reference that can be
    // found empty.
    const engine::ObjectRef<PurchaseValidatingPopup> self(this);
    velto::VeltoCoroutineController::DoAfterGivenTime(ResponseWaitSeconds, [self] {
        if (PurchaseValidatingPopup* popup = self.Get()) {
            popup->CheckResponse();
        }
    });
}

void PurchaseValidatingPopup::OnDisable() {
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseItemSucceed.Remove(_succeedToken);
        purchases->OnPurchaseItemFailed.Remove(_failedToken);
    }
}

void PurchaseValidatingPopup::OnPurchaseResponse(bool success) {
    // Only the first outcome counts: one card hands over to one result.
    if (_isPurchaseResponseReceived) {
        return;
    }
    // Set before the delay starts, so the time limit cannot overrule an outcome that is waiting. A
    // success at 5.8 s is seen by the check at 6.0 s and handed over at 6.3 s.
    _isPurchaseResponseReceived = true;
    const engine::ObjectRef<PurchaseValidatingPopup> self(this);
    velto::VeltoCoroutineController::DoAfterGivenTime(HandOverSeconds, [self, success] {
        if (PurchaseValidatingPopup* popup = self.Get()) {
            popup->HandOver(success);
        }
    });
}

void PurchaseValidatingPopup::CheckResponse() {
    if (!_isPurchaseResponseReceived) {
        HandOver(false);
    }
}

void PurchaseValidatingPopup::HandOver(bool success) {
    // An outcome that arrives just after the time limit, while the card is still closing,
    // schedules a second hand-over; it ends here, so no second result card is queued.
    if (_handingOver) {
        return;
    }
    _handingOver = true;
    const engine::ObjectRef<PopupController> popups = _popupController;
    // The result is queued from the close callback, so it follows this card. The outcome is
    // captured by value because the card may be gone by then.
    ClosePopup(false, [popups, success] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowPurchaseResponsePopup(std::make_shared<PurchaseResponsePopupArgs>(success));
        }
    });
}

}  // namespace quendle
