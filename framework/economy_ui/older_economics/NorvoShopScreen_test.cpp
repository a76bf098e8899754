/*
 * Boots the whole framework for each test and drives the shop through the controller, button
 * clicks and frame steps, then compares tiles, events, coins and the save file. Whatever the shop
 * reads at startup, such as coins, settings, catalogue or an earlier save, is written before
 * StartShop, because that call boots the framework and returns after the controller has
 * initialised. Frames advance when a test steps the engine, so a check placed right after a call
 * proves the effect was immediate. Items are identified by number and rarity together, since each
 * rarity numbers its own from 0.
 */
#include "framework/economy_ui/older_economics/NorvoShopScreen.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/older_economics/ItemCategoryPage.h"
#include "framework/economy_ui/older_economics/NorvoShopButton.h"
#include "framework/economy_ui/older_economics/NorvoShopItem.h"
#include "framework/economy_ui/older_economics/NorvoShopSaver.h"
#include "framework/economy_ui/older_economics/OlderEconomicsFixture.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

using C = GameEconomicsController;
using R = ItemRarity;

// Path for Find, which walks it one name at a time from the root object; tests append a child name
// such as "/BuyButton" to reach the parts of the screen.
constexpr const char* Shop = "NorvoGameEconomics/GameEconomicsCanvas/NorvoShopScreenHC";
// The shipped catalogue: 8 common, 4 rare and 2 epic items, numbered from 0 in each rarity.
constexpr int CommonItems = 8;

// Adds save-file builders and tile probes to the shared fixture, and notes the shop's own item
// events apart from the game events the base class collects.
class NorvoShopScreenTest : public testing::OlderEconomicsFixture {
protected:
    // The members string is spliced into the settings JSON, so it must be a bare member such as
    // "\"DevelopmentMode\": true" without braces. The settings asset has to exist before Start
    // boots the framework.
    NorvoShopScreen& StartShop(const std::string& members = "") {
        Enable(members);
        C& controller = Start();
        NorvoShopScreen& shop = *dynamic_cast<NorvoShopScreen*>(controller.NorvoShopScreen());
        // Both listeners join after initialisation, so items put in use while loading a save leave
        // no entry. They write to one list, which keeps the order between selecting and unlocking
        // visible.
        shop.SelectedItemChanged().Add(
            [this](const EconomicsItemData& item) { itemEvents.push_back("Selected " + item.ItemName); });
        shop.NewItemUnlocked().Add(
            [this](const EconomicsItemData& item) { itemEvents.push_back("Unlocked " + item.ItemName); });
        return shop;
    }
    // A save as a previous run left it.
    static void Save(const ShopSave& save) {
        // A failed assertion here returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(engine::Files::WriteAllText(NorvoShopSaver::FilePath(), save.ToText()));
    }
    // Unlocks the numbers 0 to count - 1: for Common and 7 that is 0 to 6, leaving 7 as the one
    // locked tile. A count of 0 adds no entry for the rarity at all.
    static ShopSave Unlocked(R rarity, int count) {
        ShopSave save;
        for (int item = 0; item < count; ++item) {
            save.UnlockedShopItems[rarity].push_back(item);
        }
        return save;
    }
    // Common 3 and rare 0 unlocked, common 3 in use.
    static ShopSave CommonInUseRareUnlocked() {
        ShopSave save;
        save.UnlockedShopItems[R::Common] = {3};
        save.UnlockedShopItems[R::Rare] = {0};
        save.InUseItemIds[R::Common] = 3;
        return save;
    }
    static ShopSave Stored() {
        // A fatal assertion needs a void function, so a bad read is noted as a failure and an
        // empty save is returned for the caller's comparison.
        auto read = ShopSave::Read(engine::Files::ReadAllText(NorvoShopSaver::FilePath()).Value());
        EXPECT_TRUE(read.Ok());
        return read.Ok() ? *read : ShopSave();
    }
    // Looks at the lock image's own active flag, which holds for tiles on a page that is hidden at
    // the moment.
    static bool Locked(const NorvoShopItem& tile) { return tile._lockedImage->GetGameObject().ActiveSelf(); }
    static bool Framed(const NorvoShopItem& tile) {
        return tile._selectedImage->GetGameObject().ActiveSelf();
    }
    // The one common tile with its selection frame shown, or -1.
    static int FramedTile(const NorvoShopScreen& shop) {
        // Item numbers start at 0, so -1 cannot be mistaken for a tile. With two frames the test
        // fails and the later tile is returned.
        int framed = -1;
        for (const auto& tile : shop.ItemArrayDecider(R::Common)) {
            if (Framed(*tile.Get())) {
                EXPECT_EQ(framed, -1) << "two frames";
                framed = tile.Get()->ItemId();
            }
        }
        return framed;
    }

    std::vector<std::string> itemEvents;
};

TEST_F(NorvoShopScreenTest, AFreshInstallOpensOnTheCommonPageWithEverythingLocked) {
    NorvoShopScreen& shop = StartShop();
    C::Instance()->ShowShopScreen();
    ASSERT_TRUE(Find(Shop)->ActiveSelf());
    // The prefix matches every event beginning with GEM_Shop, so the exact list also proves that
    // opening reports once and nothing else about the shop.
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Shop"),
              (std::vector<std::string>{"OnExternalEventCallback GEM_Shop_Screen_Opened"}));
    ASSERT_NE(shop.ActivePage(), nullptr);
    EXPECT_EQ(shop.ActivePage()->Rarity(), R::Common);
    EXPECT_TRUE(Find(std::string(Shop) + "/CommonPage")->ActiveSelf());
    EXPECT_FALSE(Find(std::string(Shop) + "/RarePage")->ActiveSelf());
    EXPECT_EQ(shop.ItemArrayDecider(R::Common).size(), 8u);
    EXPECT_EQ(shop.ItemArrayDecider(R::Rare).size(), 4u);
    for (const R rarity : AllRarities) {
        for (const auto& tile : shop.ItemArrayDecider(rarity)) {
            EXPECT_TRUE(Locked(*tile.Get()));
        }
    }
    // Eight common tiles make two pages of six with their indicator.
    EXPECT_EQ(shop.PageOf(R::Common)->ScrollView()->PageCount(), 2);
    EXPECT_EQ(shop._buyButtonPriceText->GetText(), "750");
    EXPECT_EQ(shop._rewardedButtonPriceText->GetText(), "500");
    // No coins were set for this test, and the starting 100 falls short of the 750 price.
    EXPECT_FALSE(shop._buyButton->IsInteractable());
    EXPECT_EQ(C::Instance()->MinMoneyRequiredToBuyItem(), 750);
    EXPECT_FALSE(C::Instance()->GetSelectedItem().has_value());
}

TEST_F(NorvoShopScreenTest, ABoxDrawHighlightsLockedTilesThenPicksOneThatIsUnlockedInUseAndSaved) {
    // Enough for one common box and no second: 800 - 750 leaves 50. The amount goes straight into
    // the store, so it has to be there before the shop starts.
    SetCoins(800);
    NorvoShopScreen& shop = StartShop();
    C::Instance()->ShowShopScreen();
    // The buttons are bound before the shop's first frame.
    engine.Step();
    ASSERT_TRUE(shop._buyButton->IsInteractable());
    // Drops the screen-opened event, so the exact comparison below sees just what the purchase
    // reports.
    gameEvents.clear();
    Click(std::string(Shop) + "/BuyButton");
    // The price is taken at the click, before the draw has settled on an item.
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(shop.BuyInProgress());
    EXPECT_FALSE(shop._closeButton->IsInteractable());
    EXPECT_EQ(C::Instance()->MinMoneyRequiredToBuyItem(), 750);

    // Read before any step: the click itself already frames the first tile, so six highlights and
    // the pick make seven entries.
    std::vector<int> frames{FramedTile(shop)};
    ASSERT_TRUE(StepUntil([&] {
        // Notes a tile when the frame moves, not once per engine frame. A highlight repeated on
        // the same tile would add nothing and leave fewer than seven entries. The check runs
        // before the end condition, so the final pick is noted too.
        if (const int framed = FramedTile(shop); framed != frames.back()) {
            frames.push_back(framed);
        }
        return !shop.BuyInProgress();
    }));
    // Six highlights, then the pick: never the same tile twice in a row.
    ASSERT_EQ(frames.size(), 7u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_NE(frames[i], frames[i - 1]);
        // A -1 here would mean that the frame vanished for a moment between two highlights.
        EXPECT_NE(frames[i], -1);
    }
    const int picked = frames.back();
    NorvoShopItem* tile = shop.Tile(picked, R::Common);
    EXPECT_FALSE(Locked(*tile));
    EXPECT_TRUE(tile->InUse());
    EXPECT_EQ(shop.UnLockedItemCount().at(R::Common), (std::vector<int>{picked}));
    EXPECT_TRUE(shop._closeButton->IsInteractable());
    // The 50 coins left do not cover another 750, so the end of the draw must not simply turn
    // every button back on.
    EXPECT_FALSE(shop._buyButton->IsInteractable());
    const std::string name = tile->ItemName();
    // Selection is announced before the unlock, in the shop's events as in the game events below;
    // listeners that depend on this order would notice a swap.
    EXPECT_EQ(itemEvents, (std::vector<std::string>{"Selected " + name, "Unlocked " + name}));
    // The pick is random, so the expected lines are built from the tile that was drawn. The source
    // is Shop because the box was bought on the screen, and the cost appears on the unlock alone.
    EXPECT_EQ(gameEvents,
              (std::vector<std::string>{
                  "OnExternalEventCallback GEM_Item_Selected source Shop item_id " + std::to_string(picked) +
                      " item_name " + name + " category Common",
                  "OnExternalEventCallback GEM_Item_Unlocked source Shop item_id " + std::to_string(picked) +
                      " item_name " + name + " category Common cost 750"}));
    // The whole save is compared, so fields not set here are expected at their defaults.
    ShopSave expected;
    expected.UnlockedShopItems[R::Common] = {picked};
    expected.InUseItemIds[R::Common] = picked;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(C::Instance()->GetSelectedItem()->ItemName, name);
}

TEST_F(NorvoShopScreenTest, WithOneCommonItemLockedTheBoxPicksItAtOnce) {
    SetCoins(800);
    // Numbers 0 to 6 are unlocked, which leaves 7 as the only possible pick.
    Save(Unlocked(R::Common, CommonItems - 1));
    NorvoShopScreen& shop = StartShop();
    C::Instance()->ShowShopScreen();
    engine.Step();
    Click(std::string(Shop) + "/BuyButton");
    // No frame has been stepped since the click, so with a single candidate the draw finishes
    // inside the call, without highlights.
    EXPECT_FALSE(shop.BuyInProgress());
    EXPECT_TRUE(shop.Tile(CommonItems - 1, R::Common)->InUse());
    EXPECT_EQ(Coins(), 50);
    // Every common item is unlocked: the rare box is the cheapest left.
    EXPECT_EQ(C::Instance()->MinMoneyRequiredToBuyItem(), 2000);
    // The button shows the price of the open page, still Common, while the controller's minimum
    // looks across the rarities and has moved on to 2000.
    EXPECT_EQ(shop._buyButtonPriceText->GetText(), "750");
    EXPECT_FALSE(shop._buyButton->IsInteractable());
}

TEST_F(NorvoShopScreenTest, TheCheapestBoxFollowsWhatIsLockedAndARandomUnlockOnlyDrawsWhereSomethingIs) {
    ShopSave save = Unlocked(R::Common, CommonItems);
    save.UnlockedShopItems[R::Rare] = {0, 1, 2, 3};
    save.UnlockedShopItems[R::Epic] = {1};
    Save(save);
    NorvoShopScreen& shop = StartShop();
    // All eight common and all four rare items are unlocked, so the minimum skips 750 and 2000 and
    // comes from the one locked epic item.
    EXPECT_EQ(C::Instance()->MinMoneyRequiredToBuyItem(), 9000);
    // Only epic item 0 is left: the draw finds it whatever rarity it would have drawn blindly.
    const auto unlocked = C::Instance()->UnlockRandomItem();
    ASSERT_TRUE(unlocked.has_value());
    EXPECT_EQ(unlocked->ItemRarity, R::Epic);
    EXPECT_EQ(unlocked->ItemId, 0);
    // An unlock asked for through the controller is reported with source External, and its cost is
    // the rarity's price although no box was bought.
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Item_Unlocked").back(),
              "OnExternalEventCallback GEM_Item_Unlocked source External item_id 0 item_name Comet Ball "
              "category Epic "
              "cost 9000");
    // With nothing locked the minimum becomes the largest int, so a check of coins against it does
    // not pass for ordinary amounts.
    EXPECT_EQ(C::Instance()->MinMoneyRequiredToBuyItem(), std::numeric_limits<int>::max());
    EXPECT_FALSE(C::Instance()->UnlockRandomItem().has_value());
    EXPECT_TRUE(C::Instance()->GetLockedItems().empty());
    // The full catalogue: 8 common, 4 rare and 2 epic.
    EXPECT_EQ(C::Instance()->GetUnlockedItems().size(), 14u);
    // Numbers stand in the order of unlocking, not sorted: 1 came from the save and 0 was appended
    // by the draw.
    EXPECT_EQ(shop.UnLockedItemCount().at(R::Epic), (std::vector<int>{1, 0}));
}

// No selection setting is passed, so this is also the default mode.
TEST_F(NorvoShopScreenTest, InSingleSelectionOneItemIsInUseAcrossTheRaritiesInMemoryAndInTheSave) {
    const ShopSave save = CommonInUseRareUnlocked();
    Save(save);
    NorvoShopScreen& shop = StartShop();
    EXPECT_TRUE(shop.Tile(3, R::Common)->InUse());
    C::Instance()->UseItemById(0, R::Rare);
    EXPECT_EQ(shop.PageOf(R::Common)->CategoryActiveItem.Get(), nullptr);
    EXPECT_EQ(shop.PageOf(R::Rare)->CategoryActiveItem.Get(), shop.Tile(0, R::Rare));
    EXPECT_FALSE(C::Instance()->GetSelectedItem(R::Common).has_value());
    // Putting rare 0 in use clears common 3 in the file as well; -1 marks a rarity with no item in
    // use.
    EXPECT_EQ(Stored().InUseItemIds, (std::map<R, int>{{R::Common, -1}, {R::Rare, 0}, {R::Epic, -1}}));
    // The saved page follows the item put in use, though nobody opened the Rare tab.
    EXPECT_EQ(Stored().ActiveItemCategory, R::Rare);
    EXPECT_EQ(Stored().UnlockedShopItems, save.UnlockedShopItems);

    // A locked item is refused and nothing changes.
    C::Instance()->UseItemById(2, R::Epic);
    EXPECT_TRUE(log.Contains("[Norvo Game Economics] Item is locked, please first unlock it to use it"));
    EXPECT_EQ(Stored().InUseItemIds.at(R::Rare), 0);
}

TEST_F(NorvoShopScreenTest, InMultipleSelectionEachRarityKeepsItsItemInUse) {
    const ShopSave save = CommonInUseRareUnlocked();
    Save(save);
    // Value 1 of this setting keeps one item in use per rarity, so common 3 survives the switch
    // that clears it in the previous test.
    NorvoShopScreen& shop = StartShop("\"SelectedItemSelection\": 1");
    C::Instance()->UseItemById(0, R::Rare);
    EXPECT_EQ(shop.PageOf(R::Common)->CategoryActiveItem.Get(), shop.Tile(3, R::Common));
    EXPECT_EQ(C::Instance()->GetSelectedItem(R::Rare)->ItemName, "Gold Ball");
    EXPECT_EQ(Stored().InUseItemIds, (std::map<R, int>{{R::Common, 3}, {R::Rare, 0}, {R::Epic, -1}}));

    // Unlocking an unlocked item again lists it twice, in memory and in the save.
    C::Instance()->UnlockItemById(3, R::Common);
    EXPECT_EQ(shop.UnLockedItemCount().at(R::Common), (std::vector<int>{3, 3}));
    EXPECT_EQ(Stored().UnlockedShopItems.at(R::Common), (std::vector<int>{3, 3}));
}

TEST_F(NorvoShopScreenTest, AfterARestartTheSavedItemsAreUnlockedAndInUseOnTheSavedPage) {
    ShopSave save;
    save.UnlockedShopItems[R::Common] = {1, 2};
    save.UnlockedShopItems[R::Rare] = {1};
    save.InUseItemIds[R::Rare] = 1;
    save.ActiveItemCategory = R::Rare;
    Save(save);
    NorvoShopScreen& shop = StartShop();
    EXPECT_FALSE(Locked(*shop.Tile(2, R::Common)));
    EXPECT_TRUE(Locked(*shop.Tile(3, R::Common)));
    EXPECT_TRUE(shop.Tile(1, R::Rare)->InUse());
    // The saved page is already active before the screen is first shown; opening then makes it
    // visible with the rare price.
    EXPECT_EQ(shop.ActivePage()->Rarity(), R::Rare);
    EXPECT_EQ(C::Instance()->GetSelectedItem()->ItemName, "Plasma Ball");
    C::Instance()->ShowShopScreen();
    EXPECT_TRUE(Find(std::string(Shop) + "/RarePage")->ActiveSelf());
    EXPECT_EQ(shop._buyButtonPriceText->GetText(), "2000");
}

// The save names item 40 while common tiles run from 0 to 7. Loading must get past that number and
// still unlock item 1.
TEST_F(NorvoShopScreenTest, ASavedNumberWithoutATileLeavesThePageWithoutAnItemInUse) {
    ShopSave save;
    save.UnlockedShopItems[R::Common] = {1, 40};
    save.InUseItemIds[R::Common] = 40;
    Save(save);
    NorvoShopScreen& shop = StartShop();
    EXPECT_EQ(shop.PageOf(R::Common)->CategoryActiveItem.Get(), nullptr);
    EXPECT_FALSE(Locked(*shop.Tile(1, R::Common)));
    // 14 items less the one real unlock; the number without a tile does not count.
    EXPECT_EQ(C::Instance()->GetLockedItems().size(), 13u);
}

TEST_F(NorvoShopScreenTest, TheRewardedCoinsArePaidOnceAlsoAfterAnAdClosedWithoutReward) {
    // No ad is there at the first tap: it ends without a reward and leaves the ad break.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "load": {"delaySeconds": 1.5}}]})");
    NorvoShopScreen& shop = StartShop();
    C::Instance()->ShowShopScreen();
    shop.OnRewardedButtonClicked();
    EXPECT_EQ(states, (std::vector<std::string>{"AdBreak"}));
    EXPECT_EQ(Coins(), 100);
    ASSERT_TRUE(
        StepUntil([] { return norvo::NorvoGameManager::Instance()->AdManager()->RewardedAdReadyToShow(); }));
    // Marks the end of the log before the second tap, so the searches below cannot match events of
    // the first.
    const std::size_t from = events.size();
    shop.OnRewardedButtonClicked();
    ASSERT_TRUE(StepUntilEvent("RewardedFinished", from));
    // Extra frames give a second payment time to show: one reward makes 100 + 500 = 600, two would
    // make 1100.
    Steps(10);
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(states.back(), "MainMenu");
    EXPECT_GE(IndexOf("RewardedTriggered:ShopRewarded", from), 0);
}

TEST_F(NorvoShopScreenTest, InDevelopmentModeTheRewardedCoinsComeAtTheTap) {
    NorvoShopScreen& shop = StartShop("\"DevelopmentMode\": true");
    shop.OnRewardedButtonClicked();
    // Paid within the call, with no ad and no frame stepped; the hundred steps after it show that
    // no later payment follows.
    EXPECT_EQ(Coins(), 600);
    Steps(100);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(NorvoShopScreenTest, ARarityWithoutItemsHasNoPageNorTabAndAnEmptyCatalogueKeepsTheShopClosed) {
    WriteAsset("EconomicsItemData", R"({"Items": [{"ItemId": 0, "ItemName": "Only", "ItemRarity": 0}]})");
    NorvoShopScreen& shop = StartShop();
    // Find also sees inactive objects, so null means that the page is absent, not merely hidden.
    EXPECT_EQ(Find(std::string(Shop) + "/RarePage"), nullptr);
    EXPECT_EQ(Find(std::string(Shop) + "/EpicToggle"), nullptr);
    EXPECT_NE(Find(std::string(Shop) + "/CommonToggle"), nullptr);
    EXPECT_EQ(shop.PageOf(R::Rare), nullptr);
}

// The screen object stays inactive and a message is logged, yet the opening event is still sent
// once. A random unlock then returns no item.
TEST_F(NorvoShopScreenTest, AnEmptyCatalogueOpensNoShopButStillReportsTheOpening) {
    WriteAsset("EconomicsItemData", R"({"Items": []})");
    StartShop();
    C::Instance()->ShowShopScreen();
    EXPECT_FALSE(Find(Shop)->ActiveSelf());
    EXPECT_TRUE(log.Contains("[Norvo Game Economics] There no shop items created"));
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Shop_Screen_Opened").size(), 1u);
    EXPECT_FALSE(C::Instance()->UnlockRandomItem().has_value());
}

TEST_F(NorvoShopScreenTest, TheShopButtonsBadgePlaysOnceABoxIsAffordable) {
    SetCoins(700);
    StartShop();
    engine::GameObject& object = engine.GetWorld().CreateObject("ShopButton");
    NorvoShopButton* button = nullptr;
    {
        // The animator and button pointers are filled in while the batch is open, so they are set
        // before it closes and frames run.
        const engine::World::CreationBatch batch(engine.GetWorld());
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        button = &object.AddComponent<NorvoShopButton>();
        button->_badgeAnimator = &animator;
        button->_shopButton = &object.AddComponent<engine::Button>();
    }
    Steps(2);
    EXPECT_FALSE(button->_badgeAnimator->GetBool(NorvoShopButton::BadgeParameter));
    // 700 + 50 is exactly the common price, so the limit is inclusive. No frame is stepped before
    // the check: the badge reacts to the coin change itself.
    C::Instance()->AddCoins(50);
    EXPECT_TRUE(button->_badgeAnimator->GetBool(NorvoShopButton::BadgeParameter));
    button->_shopButton->OnClick().Invoke();
    EXPECT_TRUE(Find(Shop)->ActiveSelf());
}

}  // namespace
}  // namespace NorvoExternals::NorvoGameEconomics
