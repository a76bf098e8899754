#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/content/NorvoContentItem.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace norvo {

// One offer tile of the shop: icon, price, lock state and the in-use mark of a bought item.
class UIShopOfferItem final : public engine::Component {
public:
    struct ResolvedCostEntry {
        std::shared_ptr<const engine::Sprite> icon;
        std::string text;
    };

    void Setup(ContentItemRef offer, bool isAvailable, bool isUnlocked, bool showPreview);
    // Bound to the tile's toggle.
    void OnToggleChanged(bool isOn);
    const ContentItemRef& Offer() const { return offer; }
    bool CanBeSelected() const { return isUnlocked; }
    void SetInUse(bool inUse);

    engine::Image* itemIcon = nullptr;
    engine::Image* costItemIcon = nullptr;
    engine::Text* costItemAmount = nullptr;
    engine::Image* itemInUseImage = nullptr;
    std::shared_ptr<const engine::Sprite> lockedSprite;
    std::shared_ptr<const engine::Sprite> unlockedSprite;
    engine::Image* background = nullptr;
    engine::Image* lockTint = nullptr;
    engine::Image* lockIconPreview = nullptr;
    engine::Image* lockIconNoPreview = nullptr;

private:
    ContentItemRef offer;
    bool isAvailable = false;
    bool isUnlocked = false;
    bool showPreview = false;
};

}  // namespace norvo
