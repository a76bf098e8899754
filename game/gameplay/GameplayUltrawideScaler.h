#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace quendle {

// On an ultra-wide screen the gameplay camera widens its view and the HUD's top and bottom
// panels move in a little, so the board and the bars keep clear of each other.
class GameplayUltrawideScaler final : public engine::Component {
public:
    static constexpr float UltraWideFieldOfView = 70.5f;
    static constexpr float TopPanelShift = 36.0f;
    static constexpr float BottomPanelShift = 25.0f;

    engine::ObjectRef<engine::Camera> GameplayCamera;
    engine::ObjectRef<engine::RectTransform> TopPanel;
    engine::ObjectRef<engine::RectTransform> BottomPanel;

    void Start() override;
};

}  // namespace quendle
