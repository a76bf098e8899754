/*
 * Runs the shop saver against real files in a temporary data folder and compares the stored record
 * with one built by hand. The cases cover the read-change-write steps, the exact default text,
 * files that do not read, rarities left out of the text, and a process killed while it saves. Log
 * lines are captured too, since they are the only sign a caller gets of a bad file.
 */
#include "framework/economy_ui/older_economics/NorvoShopSaver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

using R = ItemRarity;

class NorvoShopSaverTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the folder's path is ready here; the destructor
    // body likewise runs before the folder member goes.
    NorvoShopSaverTest() { engine::Files::SetDataFolder(folder.Path()); }
    ~NorvoShopSaverTest() override { engine::Files::SetDataFolder({}); }

    // Reads the file without going through the saver, which would set a bad file aside and answer
    // with a default record, hiding the failure from the test.
    static ShopSave Stored() {
        const auto text = engine::Files::ReadAllText(NorvoShopSaver::FilePath());
        EXPECT_TRUE(text.Ok());
        auto read = ShopSave::Read(text.Ok() ? *text : "");
        EXPECT_TRUE(read.Ok()) << (read.Ok() ? "" : read.Error());
        return read.Ok() ? *read : ShopSave();
    }
    static std::filesystem::path Aside() {
        auto aside = NorvoShopSaver::FilePath();
        aside += ".unreadable";
        return aside;
    }

    engine::TempFolder folder{"shop-saver"};
    engine::LogCapture log;
};

TEST_F(NorvoShopSaverTest, UnlocksInUseChangesAndRemovalsFollowTheReadModifyWriteRules) {
    EXPECT_FALSE(NorvoShopSaver::LoadUnlockedShopItems().has_value());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "[Norvo Game Economics] No shop items found to be loaded!"));

    // A first unlock writes the in-use change and then the unlock.
    NorvoShopSaver::SaveNewShopItem(3, R::Common, false);
    NorvoShopSaver::SaveNewShopItem(3, R::Common, true);
    ShopSave expected;
    expected.UnlockedShopItems[R::Common] = {3};
    expected.InUseItemIds[R::Common] = 3;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(NorvoShopSaver::LoadUnlockedShopItems(), expected);
    EXPECT_TRUE(log.Contains("Unlocked Shop Items are Loaded"));

    // Rare 0 unlocked, then put in use in the single setting: the common in-use number is cleared;
    // an in-use change leaves the unlocked lists alone.
    NorvoShopSaver::SaveNewShopItem(0, R::Rare, true);
    NorvoShopSaver::RemoveShopItem(R::Common);
    NorvoShopSaver::SaveNewShopItem(0, R::Rare, false);
    expected.UnlockedShopItems[R::Rare] = {0};
    // Epic was never touched, so it keeps the default -1 beside the cleared Common entry.
    expected.InUseItemIds = {{R::Common, -1}, {R::Rare, 0}, {R::Epic, -1}};
    expected.ActiveItemCategory = R::Rare;
    EXPECT_EQ(Stored(), expected);

    // Unlocking an unlocked item appends its number once more.
    NorvoShopSaver::SaveNewShopItem(3, R::Common, true);
    expected.UnlockedShopItems[R::Common] = {3, 3};
    expected.InUseItemIds[R::Common] = 3;
    expected.ActiveItemCategory = R::Common;
    EXPECT_EQ(Stored(), expected);
    // Five SaveNewShopItem calls ran above, in-use changes included; RemoveShopItem does not write
    // this line.
    EXPECT_EQ(log.Count("Unlocked Shop Item is Saved"), 5);
}

TEST_F(NorvoShopSaverTest, ARemovalWithoutAFileWritesTheDefaultRecordInItsOrder) {
    NorvoShopSaver::RemoveShopItem(R::Epic);
    // Clearing an entry that is already -1 changes nothing, so the file must equal a default
    // record, and the text below pins its key order.
    EXPECT_EQ(Stored(), ShopSave());
    EXPECT_EQ(
        engine::Files::ReadAllText(NorvoShopSaver::FilePath()).Value(),
        R"({"UnlockedShopItems":[{"Rarity":0,"ItemIds":[]},{"Rarity":1,"ItemIds":[]},{"Rarity":2,"ItemIds":[]}],)"
        R"("InUseItemIds":[{"Rarity":0,"ItemId":-1},{"Rarity":1,"ItemId":-1},{"Rarity":2,"ItemId":-1}],)"
        R"("ActiveItemCategory":0})");
}

TEST_F(NorvoShopSaverTest, AFileThatDoesNotReadIsSetAsideWholeAndTheShopGoesOnFromTheDefault) {
    // Cut-off text, wrong types, rarity numbers outside 0 to 2 and a rarity listed twice must each
    // fail the whole record, not just the bad entry.
    const std::vector<std::string> unreadable{
        "",
        "{\"UnlockedShopItems\":",
        "[]",
        R"({"ActiveItemCategory":3})",
        R"({"ActiveItemCategory":-1})",
        R"({"UnlockedShopItems":[{"Rarity":5,"ItemIds":[1]}]})",
        R"({"InUseItemIds":[{"Rarity":0,"ItemId":1},{"Rarity":0,"ItemId":2}]})",
        R"({"UnlockedShopItems":[{"Rarity":0,"ItemIds":["x"]}]})"};
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(engine::Files::WriteAllText(NorvoShopSaver::FilePath(), text));
        // Cleared for each text, so the count of 1 below belongs to this load alone.
        log.Clear();
        EXPECT_EQ(NorvoShopSaver::LoadUnlockedShopItems(), ShopSave());
        EXPECT_EQ(engine::Files::ReadAllText(Aside()).Value(), text);
        EXPECT_EQ(log.Count("[Norvo Game Economics] The shop save"), 1);

        // A write over a bad file starts from the default record too, and keeps the bad one aside.
        ASSERT_TRUE(engine::Files::WriteAllText(NorvoShopSaver::FilePath(), text));
        NorvoShopSaver::SaveNewShopItem(2, R::Epic, true);
        ShopSave expected;
        expected.UnlockedShopItems[R::Epic] = {2};
        expected.InUseItemIds[R::Epic] = 2;
        expected.ActiveItemCategory = R::Epic;
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(engine::Files::ReadAllText(Aside()).Value(), text);
    }
}

TEST_F(NorvoShopSaverTest, ARarityLeftOutReadsAsItsDefaultEntry) {
    // Common and Rare have no entry here and InUseItemIds is missing altogether; the order and the
    // repeated 4 in the Epic list must survive.
    const auto read =
        ShopSave::Read(R"({"UnlockedShopItems":[{"Rarity":2,"ItemIds":[4,1,4]}],"ActiveItemCategory":2})");
    ASSERT_TRUE(read.Ok());
    ShopSave expected;
    expected.UnlockedShopItems[R::Epic] = {4, 1, 4};
    expected.ActiveItemCategory = R::Epic;
    EXPECT_EQ(*read, expected);
}

TEST_F(NorvoShopSaverTest, AKillDuringABurstOfSavesLeavesTheOldOrTheNewRecord) {
    // One save before the fork, so there is a record starting with 0 even if the child dies before
    // its first write.
    NorvoShopSaver::SaveNewShopItem(0, R::Common, true);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never leaves this loop, so it cannot go on into the checks below; only the
        // kill ends it.
        for (int item = 1;; ++item) {
            NorvoShopSaver::SaveNewShopItem(item, R::Common, true);
        }
    }
    ::usleep(50000);
    ::kill(child, SIGKILL);
    // Waits until the child is gone, so nothing writes while the file is read.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    const ShopSave stored = Stored();
    const std::vector<int>& items = stored.UnlockedShopItems.at(R::Common);
    ASSERT_FALSE(items.empty());
    // The child appends 1, 2, 3 and so on, so an old or new record is an unbroken run such as {0,
    // 1, 2, 3} with 3 in use; a gap would mean a lost or mixed write.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i], static_cast<int>(i));
    }
    EXPECT_EQ(stored.InUseItemIds.at(R::Common), items.back());
}

}  // namespace
}  // namespace NorvoExternals::NorvoGameEconomics
