/*
 * Fills the purchase result card from its arguments, choosing text, sprite and colour by one
 * success flag, and closes it on request.
 */
#include "game/store/screens/PurchaseResponsePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/popups/PurchaseResponsePopupArgs.h"

namespace quendle {

void PurchaseResponsePopup::ArrangePopup(PopupArgs& popupArgs) {
    const auto* args = dynamic_cast<const PurchaseResponsePopupArgs*>(&popupArgs);
    // Arguments of another type make the cast yield null, which is shown as a failure rather than
    // a success nobody reported.
    const bool success = args != nullptr && args->IsPurchaseSuccess;
    if (PurchaseResponseText) {
        PurchaseResponseText->SetText(success ? "SUCCESS" : "FAIL");
    }
    if (PurchaseResponseImage) {
        PurchaseResponseImage->SetSprite(success ? SuccessSprite : FailSprite);
        PurchaseResponseImage->SetColor(success ? SuccessColor : FailColor);
    }
}

void PurchaseResponsePopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

}  // namespace quendle
