/*
 * Keeps the shop's unlocks, in-use numbers and active category in one text file and holds no copy
 * between calls. A change starts from what ReadFile gives, or from a default record, edits a few
 * entries and hands the result to WriteFile. Failed reads and writes end in a log line; callers
 * get no error back.
 */
#include "framework/economy_ui/older_economics/NorvoShopSaver.h"

#include <string>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace NorvoExternals::NorvoGameEconomics {

std::filesystem::path NorvoShopSaver::FilePath() {
    return engine::Files::DataFolder() / UnlockedItemsStorageKey;
}

void NorvoShopSaver::SaveNewShopItem(int itemId, ItemRarity itemRarity, bool isNewItem) {
    ShopSave save = ReadFile().value_or(ShopSave());
    // There is no check for duplicates: saving 3 as new when the list is {3} gives {3, 3}.
    if (isNewItem) {
        save.UnlockedShopItems[itemRarity].push_back(itemId);
    }
    save.InUseItemIds[itemRarity] = itemId;
    save.ActiveItemCategory = itemRarity;
    WriteFile(save);
    engine::Log::Info("Unlocked Shop Item is Saved");
}

void NorvoShopSaver::RemoveShopItem(ItemRarity itemRarity) {
    ShopSave save = ReadFile().value_or(ShopSave());
    // -1 stands for nothing in use; the unlocked list and the active category stay as they were.
    save.InUseItemIds[itemRarity] = -1;
    WriteFile(save);
}

std::optional<ShopSave> NorvoShopSaver::LoadUnlockedShopItems() {
    if (!engine::Files::Exists(FilePath())) {
        engine::Log::Warning("[Norvo Game Economics] No shop items found to be loaded!");
        return std::nullopt;
    }
    std::optional<ShopSave> save = ReadFile();
    engine::Log::Info("Unlocked Shop Items are Loaded");
    return save;
}

std::optional<ShopSave> NorvoShopSaver::ReadFile() {
    const std::filesystem::path path = FilePath();
    if (!engine::Files::Exists(path)) {
        return std::nullopt;
    }
    const auto text = engine::Files::ReadAllText(path);
    std::string error = text ? std::string() : text.Error();
    if (text) {
        auto read = ShopSave::Read(*text);
        if (read) {
            return std::move(*read);
        }
        error = read.Error();
    }
    // Kept whole beside itself, so no unlocked item is lost for good to a file we cannot read.
    std::filesystem::path aside = path;
    aside += ".unreadable";
    // The error_code form reports a failed rename without throwing, and a set code means the file
    // did not move, hence "left in place" below.
    std::error_code moved;
    std::filesystem::rename(path, aside, moved);
    engine::Log::Error("[Norvo Game Economics] The shop save " + path.string() + " does not read (" + error +
                       "); " + (moved ? "left in place" : "set aside as " + aside.string()) +
                       ", and the shop starts from the default record");
    // A default record, not nullopt, so callers can tell a bad file from no file.
    return ShopSave();
}

void NorvoShopSaver::WriteFile(const ShopSave& save) {
    if (const auto written = engine::Files::WriteAllText(FilePath(), save.ToText()); !written) {
        engine::Log::Error("[Norvo Game Economics] " + written.Error());
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics
