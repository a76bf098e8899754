/*
 * Picks the header once, at start: offline when the device reports no reachability, server error
 * for every other state. A later change of connection does not update it.
 */
#include "game/meta/shared_popups/NoConnectionPopup.h"

#include "engine/ui/Text.h"
#include "game/meta/profile/InternetReachability.h"

namespace quendle {

void NoConnectionPopup::Start() {
    if (engine::Text* header = HeaderText.Get()) {
        const bool reachable = InternetReachability::Current() != NetworkReachability::NotReachable;
        header->SetText(reachable ? ServerErrorHeader : OfflineHeader);
    }
}

void NoConnectionPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, nullptr);
}

}  // namespace quendle
