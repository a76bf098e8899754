#pragma once

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace quendle {

class PopupController;

// Tells the player the gold is not enough; its store button raises the popup controller's
// open-store event once the popup has closed.
class NoGoldWarningPopup final : public Popup {
public:
    void Start() override;

    void OnCloseButtonClicked();
    void OnStoreButtonClicked();

private:
    engine::ObjectRef<PopupController> _popupController;
};

}  // namespace quendle
