/*
 * Drives a GameModManager together with a GameModSettings and checks what the module's indexes
 * return as the settings change. Lookups go to the module while edits go to the settings, whose
 * add and delete events make the module rebuild, so a test can show an index that follows the list
 * and one that lags behind it. The fixture fills the settings before it initializes the module.
 * List parsing is static and is tested without a module.
 */
#include "framework/economy_ui/GameModManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/content/ContentItemUtility.h"
#include "framework/core/GameModSettings.h"

namespace norvo {
namespace {

ContentItemRef Item(int id, std::string name) {
    return std::make_shared<NorvoContentItem>(ContentItemUtility::CreateContentItem(id, std::move(name)));
}

// Reduces a list to its ids in list order, so one comparison covers content, order and length.
// Entries are dereferenced, so the list must hold no null.
std::vector<int> Ids(const ContentItemList& items) {
    std::vector<int> ids;
    for (const ContentItemRef& item : items) {
        ids.push_back(item->ItemID());
    }
    return ids;
}

class EconomyGameMods : public ::testing::Test {
protected:
    void Start(ContentItemList items) {
        // Content and rewards go in before Initialize, because the lookups right after Start rely
        // on indexes built from them.
        settings->SetContentItems(std::move(items));
        RewardContentItem reward;
        reward.itemID = 40;
        reward.itemName = "Coins Reward";
        settings->SetRewards({reward});
        module.Initialize(settings);
    }

    std::shared_ptr<GameModSettings> settings = std::make_shared<GameModSettings>();
    GameModManager module;
    engine::LogCapture log;
};

// The two indexes are filled independently. Item 12 loses the name "Coins" to item 3 but is still
// found by its id, and "Cap" loses id 7 to "Hat" but is still found by its name.
TEST_F(EconomyGameMods, ARepeatedNameOrIdIsLoggedAndTheFirstItemWins) {
    EXPECT_FALSE(module.IsInitRequested());
    EXPECT_FALSE(module.IsInitCompleted());
    int completions = 0;
    // The listener is attached before Start, because InitCompleted is raised while Initialize
    // runs.
    module.InitCompleted().Add([&] { ++completions; });
    const ContentItemRef hat = Item(7, "Hat");
    Start({Item(3, "Coins"), Item(5, "Gems"), Item(12, "Coins"), hat, Item(7, "Cap")});
    EXPECT_TRUE(module.IsInitRequested());
    EXPECT_TRUE(module.IsInitCompleted());
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(log.Count("has a duplicate name with"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(12) Coins has a duplicate name with (3) Coins"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(7) Cap has a duplicate id with (7) Hat"));
    EXPECT_EQ(module.GetContentItemByName("Coins")->ItemID(), 3);
    EXPECT_EQ(module.GetContentItemById(12)->ItemName(), "Coins");
    EXPECT_EQ(module.GetContentItemById(7), hat);
    EXPECT_EQ(module.GetContentItemByName("Cap")->ItemID(), 7);
    EXPECT_EQ(module.GetContentItemById(99), nullptr);
    EXPECT_EQ(module.GetContentItemByName("coins"), nullptr);
    // An unknown id is dropped instead of leaving a null, and the result follows the order of the
    // request, not of the settings.
    EXPECT_EQ(Ids(module.GetContentItemsById({5, 99, 3})), (std::vector<int>{5, 3}));
    EXPECT_EQ(module.GetRewardItem(40)->itemName, "Coins Reward");
    EXPECT_EQ(module.GetRewardItem(41), nullptr);
}

// The highest id is 4, so the first call gives 5. Each request uses its number up even when no
// item is added: the currency item gets 6, and after item 4 is deleted the next number is 7, not a
// freed one.
TEST_F(EconomyGameMods, NextIdsAreNeverReusedAndCreatingAddsNothing) {
    Start({Item(0, "A"), Item(4, "B"), Item(2, "C")});
    EXPECT_EQ(settings->GetNextItemID(), 5);
    const auto created = settings->CreateCurrencyItem();
    EXPECT_EQ(created->ItemID(), 6);
    EXPECT_EQ(created->ItemTags(), (std::vector<std::string>{"nvt_currency"}));
    EXPECT_EQ(settings->ContentItems().size(), 3u);
    settings->DeleteContentItem(*module.GetContentItemById(4));
    EXPECT_EQ(settings->GetNextItemID(), 7);

    GameModSettings empty;
    EXPECT_EQ(empty.GetNextItemID(), 0);
    GameModSettings negative;
    // Numbering starts at 0 even when the highest existing id is below it: -5 leads to 0, not to
    // -4.
    negative.SetContentItems({Item(-5, "Old")});
    EXPECT_EQ(negative.CreateShopCategoryItem()->ItemID(), 0);
}

TEST_F(EconomyGameMods, AddAndDeleteRebuildTheCachesWhileAReplacementLeavesThem) {
    const ContentItemRef two = Item(2, "Two");
    Start({Item(1, "One"), two, Item(3, "Three")});
    std::vector<std::string> events;
    settings->ContentItemAdded().Add(
        [&](const ContentItemRef& item) { events.push_back("added " + item->ToString()); });
    settings->ContentItemReplaced().Add([&](const ContentItemRef& item, const ContentItemRef& old) {
        events.push_back("replaced " + old->ToString() + " by " + item->ToString());
    });
    settings->ContentItemsDeleted().Add(
        [&](const ContentItemList& items) { events.push_back("deleted " + std::to_string(items.size())); });

    const ContentItemRef second = Item(2, "Second");
    // The new item takes the old one's position. The module keeps returning the old item, because
    // a replacement does not rebuild its indexes.
    settings->AddContentItem(second, two);
    EXPECT_EQ(Ids(settings->ContentItems()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(settings->ContentItems()[1], second);
    EXPECT_EQ(module.GetContentItemById(2), two);
    EXPECT_EQ(module.GetContentItemByName("Second"), nullptr);

    // Replacing an item that is not in the list logs an error, changes nothing and raises no
    // event.
    settings->AddContentItem(Item(4, "Four"), Item(9, "Absent"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(4) Four cannot replace (9) Absent"));
    EXPECT_EQ(Ids(settings->ContentItems()), (std::vector<int>{1, 2, 3}));

    // A null second argument appends. The rebuild this triggers also brings in the earlier
    // replacement, so id 2 now gives the new item.
    settings->AddContentItem(Item(4, "Four"), nullptr);
    EXPECT_EQ(module.GetContentItemById(2), second);
    EXPECT_EQ(module.GetContentItemByName("Four")->ItemID(), 4);

    // Deletion matches by id, so the differing name does not matter. Id 77 matches nothing and
    // raises no event, which is why the list below holds a single "deleted 1".
    settings->DeleteContentItem(*Item(3, "any name"));
    settings->DeleteContentItem(*Item(77, "Ghost"));
    EXPECT_EQ(module.GetContentItemById(3), nullptr);
    EXPECT_EQ(Ids(settings->ContentItems()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"replaced (2) Two by (2) Second", "added (4) Four", "deleted 1"}));

    int index = 0;
    settings->SetContentItems({Item(5, "A"), Item(6, "B"), Item(5, "C")});
    // Both items that share id 5 are removed in one call, leaving item 6.
    EXPECT_EQ(settings->ContentDeletionHelper(*Item(5, ""), index).size(), 2u);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Ids(settings->ContentItems()), (std::vector<int>{6}));
}

TEST(EconomyGameModLists, CommaSeparatedNumbersAreTrimmedAndOthersSkipped) {
    struct Case {
        std::string text;
        std::vector<int> numbers;
    };
    // The rows cover order and repeats being kept, and empty pieces being skipped. 2147483648 is
    // one above the largest int and is skipped, while -2147483648 just fits. Trimming does not
    // reach inside a piece, so "1 2" is not a number.
    const Case cases[] = {
        {" 7,x,3,,12", {7, 3, 12}},
        {"5,2,5", {5, 2, 5}},
        {"", {}},
        {"+4, -2 ,3.5,2147483648,-2147483648", {4, -2, -2147483648}},
        {"1 2,+,-,+-3", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameModManager::ParseLevelList(c.text), c.numbers) << c.text;
    }
}

// The detail is handed no module, so IsValid depends on the one currently running. A currency item
// is accepted and a shop offer is not, although both names exist; after Dispose even "Gold" fails.
TEST_F(EconomyGameMods, ARewardDetailIsCheckedAgainstTheRunningModule) {
    NorvoContentItem gold = ContentItemUtility::CreateCurrencyItem(1);
    gold.SetItemName("Gold");
    NorvoContentItem shop = ContentItemUtility::CreateShopOfferItem(2);
    shop.SetItemName("Shop");
    Start({std::make_shared<NorvoContentItem>(std::move(gold)),
           std::make_shared<NorvoContentItem>(std::move(shop))});
    RewardDetail reward;
    reward.rewardedItemName = "Gold";
    EXPECT_TRUE(reward.IsValid());
    reward.rewardedItemName = "Shop";
    EXPECT_FALSE(reward.IsValid());
    module.Dispose();
    reward.rewardedItemName = "Gold";
    EXPECT_FALSE(reward.IsValid());
}

}  // namespace
}  // namespace norvo
