/*
 * Declares the popup that pairs a text from its arguments with a close callback kept for later.
 */
#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Text;
}

namespace quendle {

// Shows one message; closing ends the exchange.
class MessagePopup final : public Popup {
public:
    static constexpr const char* TemplateName = "MessagePopup";

    engine::ObjectRef<engine::Text> MessageText;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnCloseButtonClicked();

private:
    // Taken in ArrangePopup, since the close click comes without the arguments.
    std::function<void()> _onClose;
};

}  // namespace quendle
