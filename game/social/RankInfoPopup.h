#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class RectTransform;
}

namespace quendle {

class PopupController;
class RankController;

// Every arena, the highest on top, scrolled to the player's.
class RankInfoPopup final : public Popup {
public:
    static constexpr const char* TemplateName = "RankInfoPopup";
    static constexpr float ContentWidth = 720.0f;
    static constexpr float ElementHeight = 780.0f;
    static constexpr float ViewPortMargin = 856.0f;
    static constexpr float TopPadding = 25.0f;
    static constexpr float ScrollOffset = 365.0f;

    // Held and not used, as the scene has it.
    std::string RankInfoTemplate;
    std::string RankInfoElementTemplate;
    engine::ObjectRef<engine::RectTransform> ScrollContent;
    engine::ObjectRef<engine::RectTransform> ViewPort;

    void Start() override;
    void OnCloseButtonClicked();

    int RankCount() const { return _rankCount; }

private:
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<RankController> _rankController;
    int _rankCount = 0;
};

}  // namespace quendle
