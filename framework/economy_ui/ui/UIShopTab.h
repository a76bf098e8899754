#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace norvo {

// One tab header of the shop: a title (or icon) and the index of its category.
class UIShopTab final : public engine::Component {
public:
    void SetIconSprite(std::shared_ptr<const engine::Sprite> sprite);
    void SetTitle(const std::string& title);
    int TabIndex() const { return _tabIndex; }
    void SetTabIndex(int index) { _tabIndex = index; }
    // Bound to the tab's toggle: switched on, the shop in the scene opens this tab.
    void OnShopTabSelectionChanged(bool isOn);

    engine::Image* tabIcon = nullptr;
    engine::Text* tabTitle = nullptr;

private:
    int _tabIndex = 0;
};

}  // namespace norvo
