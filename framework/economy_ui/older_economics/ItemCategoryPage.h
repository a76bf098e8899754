#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "framework/economy_ui/older_economics/ItemRarity.h"

namespace engine {
class PagedScrollView;
class RectTransform;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

class NorvoShopItem;
struct EconomicsItemData;

// One rarity's page of the shop: its tiles in pages of six on a paged scroll view with a page
// indicator; it scrolls to the page of the rarity's item in use and of each new unlock.
class ItemCategoryPage final : public engine::Component {
public:
    static constexpr int ItemsPerPage = 6;

    static int GetItemBelongedPageIndex(int itemId) { return itemId / ItemsPerPage; }

    // Fills the tiles of the rarity, one page per six items.
    void Create(std::vector<engine::ObjectRef<NorvoShopItem>>& tiles,
                const std::vector<EconomicsItemData>& items);
    // Follows the shop's unlocks; the shop calls it once it exists.
    void Listen();
    void SetStartingPage();
    void SetPageIndex(int itemId, ItemRarity rarity);
    void OnNewItemUnlocked(const EconomicsItemData& item);

    ItemRarity Rarity() const { return _itemRarity; }
    engine::PagedScrollView* ScrollView() const { return _horizontalScrollSnap; }

    ItemRarity _itemRarity = ItemRarity::Common;
    engine::PagedScrollView* _horizontalScrollSnap = nullptr;
    engine::RectTransform* _contentParent = nullptr;
    engine::RectTransform* _pageTickToggleParent = nullptr;
    std::string _itemsGridLayoutRectTransform;
    std::string _shopItem;
    std::string _pageTickToggle;
    engine::ObjectRef<NorvoShopItem> CategoryActiveItem;

    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::EventToken _unlockListener;
};

}  // namespace NorvoExternals::NorvoGameEconomics
