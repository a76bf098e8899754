#pragma once

#include "engine/core/Component.h"

namespace omnara {

// A web3 widget that the game's screens place and show or hide; a scene may hold none. It goes
// with its object when the SDK is switched off: at once when the remote gate is already
// disposed, else once the gate reads the switch as inactive.
class OmnaraWidgetBase : public engine::Component {
public:
    void Awake() override;
    // Runs once the remote gate has initialised.
    virtual void OnRemoteInitialized();
    // Shows the widget by activating its object.
    void Open();
    // Hides the widget by deactivating its object.
    void Close();
};

// The widget at the top of the menu and gameplay screens.
class OmnaraTopSideWidget final : public OmnaraWidgetBase {};

// The menu's small widget, shown while the settings dialog is open.
class OmnaraCollapsedWidget final : public OmnaraWidgetBase {};

}  // namespace omnara
