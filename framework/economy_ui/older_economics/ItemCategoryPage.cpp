/*
 * Builds the tiles of one rarity and keeps the scroll view on the page that matters. Create lays
 * the items out in pages of six and hands the tiles back through the caller's list. Listen then
 * subscribes to the shop's unlocks, and OnDestroy ends that subscription. Unlocks and enabling
 * both go through SetPageIndex, which ignores items of other rarities.
 */
#include "framework/economy_ui/older_economics/ItemCategoryPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"
#include "framework/economy_ui/older_economics/NorvoShopItem.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {
// Item sprites are named by path only; their pixel size is not authored.
constexpr int ItemSpriteSize = 128;
}  // namespace

// Tiles keep the index of their item. A template that cannot be instantiated, or a missing content
// parent, leaves null in the slot instead of shifting later tiles, so callers have to check
// entries before use.
void ItemCategoryPage::Create(std::vector<engine::ObjectRef<NorvoShopItem>>& tiles,
                              const std::vector<EconomicsItemData>& items) {
    engine::World& world = GetWorld();
    tiles.assign(items.size(), nullptr);
    if (_horizontalScrollSnap != nullptr) {
        _horizontalScrollSnap->Init();
    }
    engine::ToggleGroup* group =
        _pageTickToggleParent != nullptr
            ? _pageTickToggleParent->GetGameObject().GetComponent<engine::ToggleGroup>()
            : nullptr;
    engine::GameObject* page = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A new page starts at every sixth index: 13 items open pages at 0, 6 and 12, the last
        // holding one tile. An empty list creates no page. Each page also gets a tick toggle in
        // the shared group.
        if (i % ItemsPerPage == 0 && _contentParent != nullptr) {
            page = world.Instantiate(_itemsGridLayoutRectTransform, &_contentParent->GetTransform());
            auto* rect = page != nullptr ? page->GetComponent<engine::RectTransform>() : nullptr;
            if (rect != nullptr && _horizontalScrollSnap != nullptr) {
                _horizontalScrollSnap->AddPage(*rect);
            }
            engine::GameObject* tick =
                _pageTickToggleParent != nullptr
                    ? world.Instantiate(_pageTickToggle, &_pageTickToggleParent->GetTransform())
                    : nullptr;
            if (auto* toggle = tick != nullptr ? tick->GetComponent<engine::Toggle>() : nullptr;
                toggle != nullptr) {
                toggle->SetGroup(group);
            }
        }
        engine::GameObject* object =
            page != nullptr ? world.Instantiate(_shopItem, &page->GetTransform()) : nullptr;
        NorvoShopItem* tile = object != nullptr ? object->GetComponent<NorvoShopItem>() : nullptr;
        if (tile != nullptr) {
            const EconomicsItemData& item = items[i];
            tile->Init(item.ItemId, item.ItemName, item.ItemRarity,
                       item.ItemSprite.empty()
                           ? nullptr
                           : engine::Sprite::FromAsset(item.ItemSprite, ItemSpriteSize, ItemSpriteSize));
            tiles[i] = tile;
        }
    }
    // Pagination is connected after the loop, when the ticks of all pages have joined the group.
    if (_horizontalScrollSnap != nullptr && group != nullptr) {
        _horizontalScrollSnap->SetPagination(group);
    }
    // With the pages added, the layout group is removed at once, so it no longer places the
    // content's children.
    if (_contentParent != nullptr) {
        if (auto* layout = _contentParent->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>()) {
            world.DestroyImmediate(*layout);
        }
    }
}

void ItemCategoryPage::Listen() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    INorvoShopScreen* shop = controller != nullptr ? controller->NorvoShopScreen() : nullptr;
    // The token check makes repeated calls harmless: a second listener would be added otherwise.
    // Without a shop nothing is subscribed, and a later call can still succeed.
    if (shop != nullptr && !_unlockListener.IsValid()) {
        _unlockListener =
            shop->NewItemUnlocked().Add([this](const EconomicsItemData& item) { OnNewItemUnlocked(item); });
    }
}

// The listener captures this page, so it must be removed before the page goes, or the next unlock
// would call into a destroyed object.
void ItemCategoryPage::OnDestroy() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (INorvoShopScreen* shop = controller != nullptr ? controller->NorvoShopScreen() : nullptr) {
        shop->NewItemUnlocked().Remove(_unlockListener);
    }
}

void ItemCategoryPage::SetStartingPage() {
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    const auto selected = controller != nullptr ? controller->GetSelectedItem(_itemRarity) : std::nullopt;
    // The returned item's own rarity is compared again, because one selection can span all
    // rarities and may then belong to another page.
    if (selected && selected->ItemRarity == _itemRarity && _horizontalScrollSnap != nullptr) {
        _horizontalScrollSnap->SetStartingPage(GetItemBelongedPageIndex(selected->ItemId));
    }
}

// Does nothing until the controller has its shop screen, since enabling can happen while the shop
// is still being built.
void ItemCategoryPage::OnEnable() {
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    if (controller == nullptr || controller->NorvoShopScreen() == nullptr) {
        return;
    }
    if (const auto selected = controller->GetSelectedItem(_itemRarity)) {
        SetPageIndex(selected->ItemId, selected->ItemRarity);
    }
}

// The page follows from the item's number, not its place in the list: id 13 gives 13 / 6 = page 2.
// This matches the pages made by Create when ids run from 0 in list order.
void ItemCategoryPage::SetPageIndex(int itemId, ItemRarity rarity) {
    if (rarity == _itemRarity && _horizontalScrollSnap != nullptr) {
        _horizontalScrollSnap->ChangePage(GetItemBelongedPageIndex(itemId));
    }
}

void ItemCategoryPage::OnNewItemUnlocked(const EconomicsItemData& item) {
    SetPageIndex(item.ItemId, item.ItemRarity);
}

}  // namespace NorvoExternals::NorvoGameEconomics
