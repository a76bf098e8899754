#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/EntryLookup.h"

namespace norvo {

class IGameModManager;

struct InventoryEntry {
    int itemID = 0;
    int amount = 0;
    std::string category;
    bool active = false;

    InventoryEntry() = default;
    InventoryEntry(int id, int count, bool isActive) : itemID(id), amount(count), active(isActive) {}

    QUENDLE_JSON_FIELDS(InventoryEntry, itemID, amount, category, active)
};

// The framework economy's items.
class InventoryData {
public:
    static constexpr std::string_view storageKey = "inventory_data";
    static constexpr std::string_view RecordName = "InventoryData";

    InventoryData() = default;
    explicit InventoryData(std::vector<InventoryEntry> entries) : inventory(std::move(entries)) {}

    // No items.
    static InventoryData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    // The entry of that id; an unknown id gets an inactive entry at 0 without category, appended
    // to the list. Changing the entry changes the record; nothing here saves.
    InventoryEntry& GetItemByID(int id);
    // Adds the signed amount (stopping at the int limits).
    void AddItem(int id, int amount);
    void SetItemActive(int id, bool active);
    // Copies of the entries, in list order, whose content item (asked of the game-mod module)
    // has a shop-category detail whose id in decimal is the category text; entries without such
    // an item are skipped. The first form asks the host's module.
    std::vector<InventoryEntry> GetCategoryItems(std::string_view category) const;
    std::vector<InventoryEntry> GetCategoryItems(std::string_view category,
                                                 const IGameModManager& gameMods) const;

    const std::vector<InventoryEntry>& Inventory() const { return inventory; }

private:
    std::vector<InventoryEntry> inventory;
    EntryLookup<InventoryEntry, &InventoryEntry::itemID> _lookup;

    QUENDLE_JSON_FIELDS(InventoryData, inventory)
};

}  // namespace norvo
