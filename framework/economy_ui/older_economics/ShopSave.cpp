/*
 * Turns the shop's per-rarity maps into text and back by way of plain records that hold each
 * rarity as an int. Writing walks the maps, so entries come out in key order. Reading starts from
 * a default-built save and overwrites only the rarities the text lists. The first bad value ends
 * the read with a failure that names its field, so a half-filled save does not reach the caller.
 */
#include "framework/economy_ui/older_economics/ShopSave.h"

#include <set>

#include "engine/json/JsonFields.h"
#include "engine/json/RecordJson.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

struct UnlockedEntry {
    int Rarity = 0;
    std::vector<int> ItemIds;
    QUENDLE_JSON_FIELDS(UnlockedEntry, Rarity, ItemIds)
};

struct InUseEntry {
    int Rarity = 0;
    int ItemId = -1;
    QUENDLE_JSON_FIELDS(InUseEntry, Rarity, ItemId)
};

struct ShopSaveFile {
    std::vector<UnlockedEntry> UnlockedShopItems;
    std::vector<InUseEntry> InUseItemIds;
    int ActiveItemCategory = 0;
    QUENDLE_JSON_FIELDS(ShopSaveFile, UnlockedShopItems, InUseItemIds, ActiveItemCategory)
};

// Reads one list of entries into a map that already holds every rarity's default.
template <class Entry, class Value, class Take>
engine::Status ReadEntries(const std::vector<Entry>& entries, std::map<ItemRarity, Value>& map,
                           std::string_view field, Take take) {
    std::set<int> seen;
    for (const Entry& entry : entries) {
        // The number is checked before it becomes a key, because operator[] further down would add
        // an entry for a rarity outside the known ones.
        const auto rarity = RarityOf(entry.Rarity);
        if (!rarity) {
            return engine::Status::Failure(std::string(field) + ": unknown rarity " +
                                           std::to_string(entry.Rarity));
        }
        // Two entries for one rarity fail at the second, even when their values agree, instead of
        // the later one silently winning.
        if (!seen.insert(entry.Rarity).second) {
            return engine::Status::Failure(std::string(field) + ": rarity " +
                                           std::string(RarityName(*rarity)) + " listed twice");
        }
        map[*rarity] = take(entry);
    }
    return engine::Status::Success();
}

}  // namespace

ShopSave::ShopSave() {
    // Every key is present from the start, so two saves compare equal by content and not by which
    // rarities happened to be touched.
    for (const ItemRarity rarity : AllRarities) {
        UnlockedShopItems[rarity] = {};
        InUseItemIds[rarity] = -1;
    }
}

std::string ShopSave::ToText() const {
    ShopSaveFile file;
    for (const auto& [rarity, items] : UnlockedShopItems) {
        file.UnlockedShopItems.push_back({static_cast<int>(rarity), items});
    }
    for (const auto& [rarity, itemId] : InUseItemIds) {
        file.InUseItemIds.push_back({static_cast<int>(rarity), itemId});
    }
    file.ActiveItemCategory = static_cast<int>(ActiveItemCategory);
    return engine::RecordJson::ToText(file);
}

engine::JsonResult<ShopSave> ShopSave::Read(std::string_view text) {
    auto file = engine::RecordJson::FromText<ShopSaveFile>(text);
    if (!file) {
        return engine::JsonResult<ShopSave>::Failure(file.Error());
    }
    ShopSave save;
    // Checked ahead of the lists: if this and a list are both bad, the error names the category.
    const auto active = RarityOf(file->ActiveItemCategory);
    if (!active) {
        return engine::JsonResult<ShopSave>::Failure("ActiveItemCategory: unknown rarity " +
                                                     std::to_string(file->ActiveItemCategory));
    }
    save.ActiveItemCategory = *active;
    // The list is taken over in file order with repeats kept, since its order is the unlock order.
    if (auto status = ReadEntries(file->UnlockedShopItems, save.UnlockedShopItems, "UnlockedShopItems",
                                  [](const UnlockedEntry& entry) { return entry.ItemIds; });
        !status) {
        return engine::JsonResult<ShopSave>::Failure(status.Error());
    }
    if (auto status = ReadEntries(file->InUseItemIds, save.InUseItemIds, "InUseItemIds",
                                  [](const InUseEntry& entry) { return entry.ItemId; });
        !status) {
        return engine::JsonResult<ShopSave>::Failure(status.Error());
    }
    return engine::JsonResult<ShopSave>::Success(std::move(save));
}

}  // namespace NorvoExternals::NorvoGameEconomics
