/*
 * Shows the message from the arguments and keeps their close callback until the close button hands
 * it to ClosePopup.
 */
#include "game/meta/shared_popups/MessagePopup.h"

#include "engine/ui/Text.h"
#include "game/meta/popups/MessagePopupArgs.h"

namespace quendle {

void MessagePopup::ArrangePopup(PopupArgs& popupArgs) {
    Popup::ArrangePopup(popupArgs);
    // Arguments of another type leave the text as it was.
    if (auto* message = dynamic_cast<MessagePopupArgs*>(&popupArgs); message != nullptr && MessageText) {
        MessageText->SetText(message->Message);
    }
    _onClose = popupArgs.OnPopupClose;
}

void MessagePopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

}  // namespace quendle
