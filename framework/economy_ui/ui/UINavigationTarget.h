#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "framework/core/GameState.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace norvo {

// A panel that the UI module shows in its visible game states and hides in the others: by its
// canvas group's opacity and input (fade), by its scale (zoom), or else by moving its anchor
// rectangle between the visible and the hidden one. Both take effect at once.
class UINavigationTarget final : public engine::Component {
public:
    void Awake() override;

    void ShowUI();
    void HideImmidieate();
    void HideUI() { HideImmidieate(); }
    bool IsVisibleIn(GameState state) const;

    std::vector<GameState> visibleStates;
    engine::Vector2 anchoredMaxVisible{1.0f, 1.0f};
    engine::Vector2 anchoredMaxHidden{1.0f, 1.0f};
    engine::Vector2 anchoredMinVisible{0.0f, 0.0f};
    engine::Vector2 anchoredMinHidden{0.0f, 0.0f};
    bool fadeInOut = false;
    bool zoomInOut = false;
    engine::RectTransform* rectT = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace norvo
