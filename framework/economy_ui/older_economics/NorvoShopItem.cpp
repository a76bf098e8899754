/*
 * Shows the state of one shop tile by switching four optional images. Init gives it its data and
 * the locked look, and the other methods change single marks without checking the current state,
 * so the caller has to keep the order right.
 */
#include "framework/economy_ui/older_economics/NorvoShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

void Show(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void NorvoShopItem::Init(int id, std::string itemName, ItemRarity rarity,
                         std::shared_ptr<const engine::Sprite> icon) {
    _itemId = id;
    _itemName = std::move(itemName);
    _itemRarity = rarity;
    if (_itemImage != nullptr) {
        _itemImage->SetSprite(std::move(icon));
    }
    // Every tile starts locked: the cover over a hidden icon, no frame, no mark.
    Show(_lockedImage, true);
    Show(_itemImage, false);
    Show(_selectedImage, false);
    Show(_usedImage, false);
}

// Actions add up: setting a second one without RemoveButtonAction runs both on a click.
void NorvoShopItem::SetButtonAction(std::function<void()> action) {
    if (_itemButton != nullptr) {
        _itemButton->OnClick().Add(std::move(action));
    }
}

// Clears the button's whole click list, including handlers added elsewhere.
void NorvoShopItem::RemoveButtonAction() {
    if (_itemButton != nullptr) {
        _itemButton->OnClick().Clear();
    }
}

void NorvoShopItem::OnSelect() {
    Show(_selectedImage, true);
}

// The used mark and _inUse stay, so a tile in use can lose its selection.
void NorvoShopItem::OnDeselect() {
    Show(_selectedImage, false);
}

void NorvoShopItem::OnUnlocked() {
    Show(_lockedImage, false);
    Show(_itemImage, true);
}

void NorvoShopItem::OnUse() {
    Show(_selectedImage, true);
    Show(_usedImage, true);
    _inUse = true;
    engine::Log::Info("Norvo Shop Item ID:" + std::to_string(_itemId) + " is being used");
}

// Takes the selection off as well, so a tile that should stay selected needs OnSelect afterwards.
void NorvoShopItem::OnUnUse() {
    Show(_selectedImage, false);
    Show(_usedImage, false);
    _inUse = false;
}

}  // namespace NorvoExternals::NorvoGameEconomics
