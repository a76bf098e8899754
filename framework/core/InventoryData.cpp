/*
 * Keeps item amounts and active flags in one list, where looking up an unknown id adds it.
 * Category queries ignore the entry's own category text and ask the game-mod module for each
 * item's shop category.
 */
#include "framework/core/InventoryData.h"

#include "framework/content/ContentItemDetails.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StoredArithmetic.h"
#include "framework/core/StoredRecord.h"

namespace norvo {

void InventoryData::StoreDefaultData() {
    StoreDefaultRecord<InventoryData>();
}

// The reference points into the list, so do not hold it across a call that may append another id:
// growing the vector can move the entries.
InventoryEntry& InventoryData::GetItemByID(int id) {
    return _lookup.Find(inventory, id, [](int newId) { return InventoryEntry(newId, 0, false); });
}

// A negative amount subtracts with no stop at zero: 3 plus -5 gives -2.
void InventoryData::AddItem(int id, int amount) {
    InventoryEntry& entry = GetItemByID(id);
    entry.amount = AddSaturated(entry.amount, amount);
}

void InventoryData::SetItemActive(int id, bool active) {
    GetItemByID(id).active = active;
}

std::vector<InventoryEntry> InventoryData::GetCategoryItems(std::string_view category) const {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (host == nullptr || host->GameModManager() == nullptr) {
        return {};
    }
    return GetCategoryItems(category, *host->GameModManager());
}

std::vector<InventoryEntry> InventoryData::GetCategoryItems(std::string_view category,
                                                            const IGameModManager& gameMods) const {
    std::vector<InventoryEntry> items;
    for (const InventoryEntry& entry : inventory) {
        const ContentItemRef item = gameMods.GetContentItemById(entry.itemID);
        const ShopCategoryDetail* detail = item != nullptr ? item->GetDetail<ShopCategoryDetail>() : nullptr;
        // The comparison is on text: for category id 7, "7" matches and "07" does not.
        if (detail != nullptr && std::to_string(detail->categoryId) == category) {
            items.push_back(entry);
        }
    }
    return items;
}

}  // namespace norvo
