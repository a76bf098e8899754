#pragma once

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Text;
}

namespace quendle {

// Says whether the device is offline or the server failed.
class NoConnectionPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "NoConnectionPopup";
    static constexpr const char* ServerErrorHeader = "Internal server error";
    static constexpr const char* OfflineHeader = "No internet connection";

    engine::ObjectRef<engine::Text> HeaderText;

    void Start() override;
    void OnCloseButtonClicked();
};

}  // namespace quendle
