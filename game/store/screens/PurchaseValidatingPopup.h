#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Text;
}

namespace quendle {

class PopupController;
class PurchaseController;

// A processing card for the purchase under way: the first outcome, or 6 s of game time without
// one, hands over to the result card ("FAIL" when nothing came in time, even if the purchase
// succeeds later and is granted).
class PurchaseValidatingPopup final : public Popup {
public:
    static constexpr double ResponseWaitSeconds = 6.0;
    static constexpr double HandOverSeconds = 0.5;

    // Scene data.
    engine::ObjectRef<engine::Text> ProcessingText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchaseResponse(bool success);
    void CheckResponse();
    // Closes this card over the backdrop and queues the result card.
    void HandOver(bool success);

    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<PurchaseController> _purchaseController;
    bool _isPurchaseResponseReceived = false;
    bool _handingOver = false;
    engine::EventToken _succeedToken;
    engine::EventToken _failedToken;
};

}  // namespace quendle
