/*
 * Copies the close action out of the arguments when arranged and hands it to ClosePopup once the
 * close button is clicked, after the click sound.
 */
#include "game/social/guild_screens/GuildPopup.h"

#include "engine/core/GameObject.h"
#include "game/meta/popups/PopupArgs.h"

namespace quendle {

void GuildPopup::ArrangePopup(PopupArgs& popupArgs) {
    Popup::ArrangePopup(popupArgs);
    _onPopupClose = popupArgs.OnPopupClose;
}

void GuildPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onPopupClose);
}

void GuildPopup::SetCloseButtonStatus(bool shown) {
    if (engine::GameObject* button = _closeButton.Get()) {
        button->SetActive(shown);
    }
}

}  // namespace quendle
