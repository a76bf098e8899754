#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace norvo {

// A two-state button whose icon shows its state.
class UIToggleButton final : public engine::Component {
public:
    void Awake() override;
    bool IsOn() const { return isOn; }
    void OnToggle();

    bool isOn = false;
    std::shared_ptr<const engine::Sprite> onSprite;
    std::shared_ptr<const engine::Sprite> offSprite;
    engine::Image* icon = nullptr;

private:
    void ShowState();
};

}  // namespace norvo
