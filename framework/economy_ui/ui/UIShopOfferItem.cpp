/*
 * Displays one shop offer and reacts when its tile is chosen. Setup stores the offer with its lock
 * and purchase state and decides which images and texts appear. OnToggleChanged passes a priced
 * offer to the shop panel; for an offer already bought it also switches the item in use, in the
 * saved inventory and on the tiles.
 */
#include "framework/economy_ui/ui/UIShopOfferItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/core/InventoryData.h"
#include "framework/economy_ui/ui/UIFramework.h"
#include "framework/economy_ui/ui/UIShopPanel.h"

namespace norvo {

void UIShopOfferItem::Setup(ContentItemRef theOffer, bool available, bool unlocked, bool preview) {
    // The mark is cleared on each setup and returns only when the tile is toggled on and its item
    // is put to use.
    SetInUse(false);
    offer = std::move(theOffer);
    isAvailable = available;
    isUnlocked = unlocked;
    showPreview = preview;
    if (itemIcon != nullptr) {
        itemIcon->SetSprite(UIFramework::IconOf(offer.get()));
    }
    const PriceDetail* price = offer != nullptr ? offer->GetDetail<PriceDetail>() : nullptr;
    if (price != nullptr) {
        const IGameModManager* gameMod = UIFramework::GameMod();
        const ContentItemRef currency =
            gameMod != nullptr ? gameMod->GetContentItemById(price->priceTypeId) : nullptr;
        if (costItemIcon != nullptr) {
            costItemIcon->SetSprite(UIFramework::IconOf(currency.get()));
        }
        UIFramework::SetText(costItemAmount, std::to_string(price->amount));
    }
    // A locked offer without preview shows neither price nor preview lock, only lockIconNoPreview.
    // With preview it shows lockIconPreview and lockTint, and its price if it is available. An
    // unlocked offer shows no lock, and no price once it is no longer available.
    const bool visible = isUnlocked || showPreview;
    const bool priceShown = price != nullptr && isAvailable && visible;
    UIFramework::Show(costItemIcon, priceShown);
    UIFramework::Show(costItemAmount, priceShown);
    if (background != nullptr) {
        background->SetSprite(isUnlocked ? unlockedSprite : lockedSprite);
    }
    UIFramework::Show(lockIconPreview, showPreview && !isUnlocked);
    UIFramework::Show(lockTint, showPreview && !isUnlocked);
    UIFramework::Show(lockIconNoPreview, !visible);
}

void UIShopOfferItem::SetInUse(bool inUse) {
    UIFramework::Show(itemInUseImage, inUse);
}

void UIShopOfferItem::OnToggleChanged(bool isOn) {
    // Within a group, choosing one tile switches another off; that second call must not change
    // anything.
    if (!isOn || offer == nullptr) {
        return;
    }
    UIShopPanel* shop = GetWorld().FindObjectOfType<UIShopPanel>();
    if (offer->GetDetail<PriceDetail>() != nullptr && shop != nullptr) {
        shop->ShowOffer(offer);
    }
    // Unlocked but no longer available means bought. A locked offer, or one still for sale, stops
    // here after being displayed.
    if (!isUnlocked || isAvailable) {
        return;
    }
    // A bought offer: its item becomes the one in use of its category.
    const PackageDetail* package = offer->GetDetail<PackageDetail>();
    const ShopCategoryDetail* category = offer->GetDetail<ShopCategoryDetail>();
    IDataManager* data = UIFramework::Data();
    const auto inventoryStore = data != nullptr ? data->GetInventory() : nullptr;
    InventoryData* inventory = inventoryStore != nullptr ? inventoryStore->Data() : nullptr;
    if (package == nullptr || package->items.empty() || category == nullptr || inventory == nullptr) {
        return;
    }
    const int itemId = package->items.front().itemId;
    // Every item of the category is switched off before the chosen one is switched on, so one item
    // stays active. In the reverse order the loop would switch the new one off again.
    for (const InventoryEntry& entry : inventory->GetCategoryItems(std::to_string(category->categoryId))) {
        inventory->SetItemActive(entry.itemID, false);
    }
    // The marks follow the same order: the tiles are cleared first, this one included, and its own
    // mark is set last.
    for (UIShopOfferItem* tile : GetWorld().FindObjectsOfType<UIShopOfferItem>()) {
        tile->SetInUse(false);
    }
    inventory->SetItemActive(itemId, true);
    // Saved before the data is requested again, so that the request comes after the new choice has
    // been stored.
    inventoryStore->SaveData();
    inventoryStore->RequestData();
    SetInUse(true);
}

}  // namespace norvo
