// The older economics add-on's shop save, as a later run finds it in the data folder. A file
// that reads is held as it stands and writes back to a text that reads the same; one that does
// not is set aside whole and the shop goes on from the default record. Either way the next save
// writes a file that reads and keeps what was held.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "framework/economy_ui/older_economics/NorvoShopSaver.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

using NorvoExternals::NorvoGameEconomics::ItemRarity;
using NorvoExternals::NorvoGameEconomics::NorvoShopSaver;
using NorvoExternals::NorvoGameEconomics::ShopSave;

fuzz::ScratchFolder& Folder() {
    static fuzz::ScratchFolder folder("older_economics_save");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetDataFolder(Folder().Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto path = NorvoShopSaver::FilePath();
    auto aside = path;
    aside += ".unreadable";
    std::error_code ignored;
    std::filesystem::remove(aside, ignored);
    FUZZ_CHECK(engine::Files::WriteAllText(path, text), "the input could not be stored");
    const auto expected = ShopSave::Read(text);

    const auto loaded = NorvoShopSaver::LoadUnlockedShopItems();
    FUZZ_CHECK(loaded.has_value(), "a stored file was not loaded");
    if (expected) {
        FUZZ_CHECK(*loaded == *expected, "the shop holds other than the file");
        FUZZ_CHECK(engine::Files::ReadAllText(path).Value() == text, "a file that reads was changed");
        const auto again = ShopSave::Read(expected->ToText());
        FUZZ_CHECK(again && *again == *expected, "what was read does not write back the same");
    } else {
        FUZZ_CHECK(*loaded == ShopSave(), "an unreadable file left something");
        FUZZ_CHECK(engine::Files::ReadAllText(aside).Value() == text,
                   "the unreadable file was not set aside whole");
    }

    NorvoShopSaver::SaveNewShopItem(7, ItemRarity::Rare, true);
    ShopSave after = expected ? *expected : ShopSave();
    after.UnlockedShopItems[ItemRarity::Rare].push_back(7);
    after.InUseItemIds[ItemRarity::Rare] = 7;
    after.ActiveItemCategory = ItemRarity::Rare;
    const auto written = ShopSave::Read(engine::Files::ReadAllText(path).Value());
    FUZZ_CHECK(written && *written == after, "a save lost or changed what was held");
    return 0;
}
