#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/economy_ui/older_economics/ItemRarity.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

// One tile of the rarity shop: the item's icon under a lock cover, a selection frame and an
// in-use mark; a tap runs the click actions the shop attached.
class NorvoShopItem final : public engine::Component {
public:
    void Init(int id, std::string itemName, ItemRarity rarity, std::shared_ptr<const engine::Sprite> icon);
    void SetButtonAction(std::function<void()> action);
    void RemoveButtonAction();
    void OnSelect();
    void OnDeselect();
    void OnUnlocked();
    void OnUse();
    void OnUnUse();

    int ItemId() const { return _itemId; }
    const std::string& ItemName() const { return _itemName; }
    bool InUse() const { return _inUse; }
    engine::Image* ItemImage() const { return _itemImage; }
    ItemRarity Rarity() const { return _itemRarity; }
    engine::Button* Button() const { return _itemButton; }

    engine::Image* _selectedImage = nullptr;
    engine::Image* _usedImage = nullptr;
    engine::Image* _lockedImage = nullptr;
    engine::Image* _itemImage = nullptr;
    engine::Button* _itemButton = nullptr;

private:
    bool _inUse = false;
    std::string _itemName;
    int _itemId = 0;
    ItemRarity _itemRarity = ItemRarity::Common;
};

}  // namespace NorvoExternals::NorvoGameEconomics
