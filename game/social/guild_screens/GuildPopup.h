#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace quendle {

// The popup that hosts the guild panel; closing it destroys the panel with it.
class GuildPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "GuildPopup";

    engine::ObjectRef<engine::GameObject> _closeButton;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnCloseButtonClicked();
    void SetCloseButtonStatus(bool shown);

private:
    std::function<void()> _onPopupClose;
};

}  // namespace quendle
