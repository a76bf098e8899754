#pragma once

#include "engine/core/Component.h"

namespace quendle {

// A web3 widget that the game's screens place and show or hide; a scene may hold none.
class OmnaraWidgetBase : public engine::Component {
public:
    // Shows the widget by activating its object.
    void Open();
    // Hides the widget by deactivating its object.
    void Close();

    // Called once the web3 layer has initialised.
    virtual void OnRemoteInitialized() {}
};

}  // namespace quendle
