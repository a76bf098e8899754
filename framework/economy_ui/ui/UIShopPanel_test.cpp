/*
 * Runs the shop panel against a small catalogue written as JSON, with the real tab and tile
 * templates. Each test calls Start(), builds an inactive shop with Shop(), then opens it and
 * drives it through its handlers or through the toggles of tabs and tiles. Results are read back
 * from the visible tiles, the coin balance, the active inventory entries and the log. The expected
 * numbers all depend on the order and prices of the offers in the fixture's constructor.
 */
#include "framework/economy_ui/ui/UIShopPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/InventoryData.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"
#include "framework/economy_ui/ui/UIShopOfferItem.h"
#include "framework/economy_ui/ui/UIShopTab.h"
#include "framework/economy_ui/ui/UITemplates.h"

namespace norvo {
namespace {

// The package argument goes inside the items array, so several entries must be joined by commas.
// The more argument lands after the last detail, still inside itemDetails, so it has to begin with
// a comma. Price type 1 is the id of Coins.
std::string Offer(int id, int category, const std::string& package, int price, const std::string& more = "") {
    return R"({"itemName": "Offer )" + std::to_string(id) + R"(", "itemID": )" + std::to_string(id) +
           R"(, "itemTags": ["nvt_shopoffer"], "itemDetails": [{"class": "ShopCategoryDetail", "categoryId": )" +
           std::to_string(category) + R"(}, {"class": "IconDetail", "itemIcon": "ui/offer"}, )" +
           R"({"class": "PriceDetail", "amount": )" + std::to_string(price) + R"(, "priceTypeId": 1}, )" +
           R"({"class": "AvailabilityDetail", "rules": [{"ruleType": 1, "ruleValue": 1}]}, )" +
           R"({"class": "PackageDetail", "items": [)" + package + "]}" + more + "]}";
}

// The flag is spelled out as true or false because std::to_string on a bool would write 1 or 0.
std::string Item(int id, int category, bool isDefault) {
    return R"({"itemName": "Item )" + std::to_string(id) + R"(", "itemID": )" + std::to_string(id) +
           R"(, "itemTags": ["nvt_inventory"], "itemDetails": [{"class": "ShopCategoryDetail", "categoryId": )" +
           std::to_string(category) + R"(}, {"class": "DefaultItemDetail", "isDefaultItem": )" +
           (isDefault ? "true" : "false") + "}]}";
}

std::string Entry(int item) {
    return R"({"itemId": )" + std::to_string(item) + R"(, "amount": 1})";
}

// Category 10 lists six offers: 30 (the default item 20, given at the first start), 31, a
// two-item package 35 (no tile, but counted in the pages), 32, 33 (locked: level 50 needed) and
// 34 (too dear); category 11 only its default offer 36.
class UIShopPanelTest : public testing::UIScreensFixture {
protected:
    // The catalogue is written during construction, so it is in place before a test body calls
    // Start().
    UIShopPanelTest() {
        const std::string locked =
            R"(, {"class": "UnlockDetail", "rules": [{"unlockRuleType": 3, "ruleItemId": 0, "ruleItemAmount": 50}]})";
        // The array order sets the tile order. At two per page category 10 shows 30 and 31, then
        // 32 and 33, then 34.
        WriteAsset(
            "GameModSettings",
            R"({"_moduleInitializationStep": "GameModModule", "contentItems": [)"
            R"({"itemName": "Coins", "itemID": 1, "itemTags": ["nvt_currency"], "itemDetails": [)"
            R"({"class": "AmountDetail", "defaultAmount": 1000}, {"class": "IconDetail", "itemIcon": "ui/coin"}]},)"
            R"({"itemName": "Balls", "itemID": 10, "itemTags": ["nvt_shopcategory"], "itemDetails": []},)"
            R"({"itemName": "Walls", "itemID": 11, "itemTags": ["nvt_shopcategory"], "itemDetails": []},)" +
                Item(20, 10, true) + "," + Item(21, 10, false) + "," + Item(22, 10, false) + "," +
                Item(23, 10, false) + "," + Item(24, 10, false) + "," + Item(26, 11, true) + "," +
                Offer(30, 10, Entry(20), 0) + "," + Offer(31, 10, Entry(21), 100) + "," +
                Offer(35, 10, Entry(21) + "," + Entry(22), 100) + "," + Offer(32, 10, Entry(22), 100) + "," +
                Offer(33, 10, Entry(23), 100, locked) + "," + Offer(34, 10, Entry(24), 5000) + "," +
                Offer(36, 11, Entry(26), 0) +
                R"(], "rewards": [{"itemName": "Coins Reward", "itemID": 40, "rewardItemSprite": "ui/coin",)"
                R"( "rewardType": 0, "rewardItemID": 1}]})");
    }

    // Needs Start() first, because the shop is hung under NorvoGameManager and the lookup is
    // dereferenced unchecked. The shop comes back inactive, and OpenShop is what shows it.
    UIShopPanel& Shop(int perPage) {
        UITemplates::Register(engine.GetWorld().Templates());
        engine::GameObject& object = Part(*engine.GetWorld().Find("NorvoGameManager"), "Shop");
        engine::GameObject& tabs = Part(object, "Tabs");
        tabs.AddComponent<engine::ToggleGroup>();
        engine::GameObject& tiles = Part(object, "Offers");
        tiles.AddComponent<engine::ToggleGroup>();
        UIShopPanel* shop = nullptr;
        {
            // The batch stays open until the end of this block, so every field below is filled
            // before it closes, and the object is switched off only afterwards.
            const engine::World::CreationBatch batch(engine.GetWorld());
            shop = &object.AddComponent<UIShopPanel>();
            shop->itemPerPage = perPage;
            shop->tabEntryPrefab = UITemplates::ShopTab;
            shop->offerItemPrefab = UITemplates::ShopOfferItem;
            shop->pageIndicatorPrefab = UITemplates::PageIndicator;
            shop->tabHeaderContainer = &tabs.GetTransform();
            shop->offerContainer = &tiles.GetTransform();
            shop->pageIndicatorContainer = Part(object, "Pages").GetComponent<engine::RectTransform>();
            shop->purchaseButton = &AddButton(object, "Buy");
            shop->purchasedImage = &Part(object, "Bought").AddComponent<engine::Image>();
            shop->selectedItemCostText = &AddText(object, "Price");
            engine::GameObject& podium = Part(object, "Podium");
            // Starts invisible, so the later check for an alpha of 1 shows that opening the shop
            // brought the podium in.
            podium.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
            shop->itemPodium = podium.GetComponent<engine::RectTransform>();
            // Id 40 is the Coins Reward of the catalogue, which pays item 1. With an amount of 25,
            // a watched ad takes 1000 coins to 1025.
            shop->adRewardID = 40;
            shop->rewardAmount = 25;
            // The fields not set here, such as selectedItemImage and rewardedAdButton, stay null,
            // so these tests also run the panel without its optional parts.
            shop->rewardItemAmount = &AddText(object, "AdReward");
        }
        object.SetActive(false);
        return *shop;
    }
    // The offer ids of the visible tiles, in order.
    std::vector<int> Visible() {
        std::vector<int> ids;
        // Tiles of other pages remain children of the container but are inactive, so the active
        // flag tells which page is showing. The lookup goes by path, which a second shop would
        // share.
        for (engine::Transform* child :
             engine.GetWorld().Find("NorvoGameManager/Shop/Offers")->GetTransform().Children()) {
            if (child->GetGameObject().ActiveSelf()) {
                ids.push_back(child->GetGameObject().GetComponent<UIShopOfferItem>()->Offer()->ItemID());
            }
        }
        return ids;
    }
    // Searches the whole world and not one shop, returning the first tile whose offer has the id.
    UIShopOfferItem& Tile(int offerId) {
        for (UIShopOfferItem* tile : engine.GetWorld().FindObjectsOfType<UIShopOfferItem>(true)) {
            if (tile->Offer()->ItemID() == offerId) {
                return *tile;
            }
        }
        // An unknown id throws, which GoogleTest reports as a failure of the running test.
        throw std::runtime_error("no tile for offer " + std::to_string(offerId));
    }
    // Follows the manager's pointers without checks, so it is usable only after Start(), as is
    // Coins().
    static InventoryData& Inventory() {
        return *NorvoGameManager::Instance()->DataManager()->GetInventory()->Data();
    }
    static int Coins() {
        return NorvoGameManager::Instance()->DataManager()->GetCurrency()->Data()->GetCurrencyByID(1).amount;
    }
    // The inventory takes the category as text, hence the conversion. Comparing the whole list
    // with one id also proves that no second item of the category is in use.
    static std::vector<int> ActiveIn(int category) {
        std::vector<int> active;
        for (const InventoryEntry& entry : Inventory().GetCategoryItems(std::to_string(category))) {
            if (entry.active) {
                active.push_back(entry.itemID);
            }
        }
        return active;
    }
};

TEST_F(UIShopPanelTest, TabsPagesAndThePodiumFollowTheOffersAndTheInventory) {
    Start();
    UIShopPanel& shop = Shop(2);
    shop.OpenShop({});
    EXPECT_TRUE(shop.GetGameObject().ActiveSelf());
    const auto tabs = engine.GetWorld().Find("NorvoGameManager/Shop/Tabs")->GetTransform().Children();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->GetGameObject().GetComponent<UIShopTab>()->tabTitle->GetText(), "Balls");
    EXPECT_EQ(tabs[1]->GetGameObject().GetComponent<UIShopTab>()->tabTitle->GetText(), "Walls");
    EXPECT_TRUE(tabs[0]->GetGameObject().GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(shop.rewardItemAmount->GetText(), "25");

    EXPECT_EQ(shop.PageCount(), 3);
    EXPECT_EQ(Visible(), (std::vector<int>{30, 31}));
    // Five tiles for six offers, as package 35 gets none.
    EXPECT_EQ(engine.GetWorld().Find("NorvoGameManager/Shop/Offers")->GetTransform().Children().size(), 5u);
    // The default item is in use: its bought offer is on the podium with the purchased mark.
    EXPECT_EQ(shop.SelectedOffer()->ItemID(), 30);
    EXPECT_TRUE(Tile(30).GetGameObject().GetComponent<engine::Toggle>()->IsOn());
    EXPECT_TRUE(shop.purchasedImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shop.purchaseButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(shop.itemPodium->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    const auto dots = engine.GetWorld().Find("NorvoGameManager/Shop/Pages")->GetTransform().Children();
    ASSERT_EQ(dots.size(), 3u);
    // The dot of the open page is darker than the others, 89 against 164 out of 255.
    EXPECT_FLOAT_EQ(dots[0]->GetGameObject().GetComponent<engine::Image>()->GetColor().r, 89.0f / 255.0f);
    EXPECT_FLOAT_EQ(dots[1]->GetGameObject().GetComponent<engine::Image>()->GetColor().r, 164.0f / 255.0f);

    shop.OnNextPageClicked();
    // Skipping 35 leaves no gap in the page: 32 takes its place and 33 follows. If 35 used up a
    // slot, 32 would stand here alone.
    EXPECT_EQ(Visible(), (std::vector<int>{32, 33}));
    // Offer 33 needs level 50, so its tile is shown but cannot be selected.
    EXPECT_FALSE(Tile(33).GetGameObject().GetComponent<engine::Toggle>()->IsInteractable());
    EXPECT_TRUE(Tile(33).lockIconPreview->GetGameObject().ActiveSelf());
    shop.OnNextPageClicked();
    EXPECT_EQ(Visible(), (std::vector<int>{34}));
    // Page 2 is the last, so next goes round to 0, and previous from there returns to 2.
    shop.OnNextPageClicked();
    EXPECT_EQ(shop.CurrentPageIndex(), 0);
    shop.OnPreviousPageClicked();
    EXPECT_EQ(shop.CurrentPageIndex(), 2);

    // Re-selecting the open tab keeps the page; another tab starts at page 0.
    shop.ChangeToTab(0);
    EXPECT_EQ(shop.CurrentPageIndex(), 2);
    // Goes through the toggle, so it also covers the template's wiring to ChangeToTab. The tab
    // looks up a shop panel in the world, and at this point there is just one.
    tabs[1]->GetGameObject().GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(shop.SelectedTabIndex(), 1);
    EXPECT_EQ(shop.CurrentPageIndex(), 0);
    EXPECT_EQ(Visible(), (std::vector<int>{36}));

    // More per page: the skipped two-item offer still counts.
    UIShopPanel& wide = Shop(5);
    wide.OpenShop({});
    // Six offers at five per page round up to 2, whereas the five tiles alone would give 1.
    EXPECT_EQ(wide.PageCount(), 2);
}

TEST_F(UIShopPanelTest, APurchaseActivatesItsItemAndSelectingABoughtTileMakesItTheOneInUse) {
    Start();
    UIShopPanel& shop = Shop(2);
    shop.OpenShop({});
    EXPECT_EQ(ActiveIn(10), (std::vector<int>{20}));
    EXPECT_EQ(Coins(), 1000);

    // Switching a tile on only selects an offer that is not yet bought. The coins are spent by the
    // purchase call below.
    Tile(31).GetGameObject().GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(shop.SelectedOffer()->ItemID(), 31);
    EXPECT_TRUE(shop.purchaseButton->IsInteractable());
    EXPECT_EQ(shop.selectedItemCostText->GetText(), "100");
    shop.OnPurchaseButtonClicked();
    EXPECT_EQ(Coins(), 900);
    // Item 21 replaces 20 as the active one, so a category keeps a single item in use after a
    // purchase.
    EXPECT_EQ(ActiveIn(10), (std::vector<int>{21}));
    EXPECT_EQ(shop.SelectedOffer()->ItemID(), 31);
    EXPECT_TRUE(shop.purchasedImage->GetGameObject().ActiveSelf());

    // Item 20 is already owned, so selecting its tile puts it back in use. The balance is still
    // 900 at the later check, so nothing was charged.
    Tile(30).GetGameObject().GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(ActiveIn(10), (std::vector<int>{20}));
    EXPECT_TRUE(Tile(30).itemInUseImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Tile(31).itemInUseImage->GetGameObject().ActiveSelf());
    // Category 11 keeps its own active item while category 10 changes.
    EXPECT_EQ(ActiveIn(11), (std::vector<int>{26}));

    // Too dear: the purchase button does not take it and a purchase changes nothing.
    shop.OnNextPageClicked();
    shop.OnNextPageClicked();
    Tile(34).GetGameObject().GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_FALSE(shop.purchaseButton->IsInteractable());
    // Calling the handler directly goes past the disabled button, so this checks the panel's own
    // refusal of a price of 5000 against 900 coins.
    shop.OnPurchaseButtonClicked();
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(ActiveIn(10), (std::vector<int>{20}));
}

TEST_F(UIShopPanelTest, ATabOutsideTheTabsIsRefusedAndOpeningTheShopAddsNothingToTheInventory) {
    Start();
    // Counted before the shop exists, as the baseline for what opening it might add.
    const std::size_t owned = Inventory().Inventory().size();
    UIShopPanel& shop = Shop(2);
    shop.OpenShop({});
    // The tiles read which item is in use without adding the items not owned.
    EXPECT_EQ(Inventory().Inventory().size(), owned);

    // Leaves page 0 first, since a refused tab that wrongly reset the page would go unnoticed
    // there.
    shop.OnNextPageClicked();
    // The valid indexes are 0 and 1, so these are the nearest values outside on either side.
    for (const int tab : {2, -1}) {
        SCOPED_TRACE(tab);
        shop.ChangeToTab(tab);
        EXPECT_EQ(shop.SelectedTabIndex(), 0);
        EXPECT_EQ(shop.CurrentPageIndex(), 1);
        EXPECT_EQ(shop.PageCount(), 3);
        EXPECT_EQ(Visible(), (std::vector<int>{32, 33}));
    }
    EXPECT_EQ(log.Count("no tab 2"), 1);
}

// Opens the shop the way a scene button does, once it has been opened.
void OpenByEvent(UIManager& ui, UIShopPanel& shop) {
    // Before the first OpenShop the event has no effect, and the shop stays inactive as Shop()
    // left it.
    ui.DispatchUIEvent(UIEventType::OnShopButtonClicked, {});
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    shop.OpenShop({});
    // Hidden again by hand, so the next event has to show it. This proves that the panel still
    // listens while its object is inactive.
    shop.GetGameObject().SetActive(false);
    ui.DispatchUIEvent(UIEventType::OnShopButtonClicked, {});
    EXPECT_TRUE(shop.GetGameObject().ActiveSelf());
}

void PressKeyB(engine::Engine& engine) {
    // The UI system takes the queued keys into each frame.
    const engine::UiSystem ui(engine);
    // Press and release go into separate frames, so one frame sees the key down and the next sees
    // it up. The local ui is not called but must stay in scope for both steps.
    engine::Input::QueueKey(engine::KeyCode::B, true);
    engine.Step();
    engine::Input::QueueKey(engine::KeyCode::B, false);
    engine.Step();
}

TEST_F(UIShopPanelTest, AWatchedAdGrantsTheRewardInTheNextFrameAndKeyBAddsNothingInAShippedBuild) {
    Start();
    UIShopPanel& shop = Shop(2);
    OpenByEvent(UI(), shop);
    ASSERT_TRUE(RewardedReady());
    shop.OnRewardedAdButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Shop Panel: Ad Dismissed"); }));
    EXPECT_TRUE(log.Contains("Shop Panel: reward acquired"));
    // The 25 coins are already in the balance once the dismissal has been logged: 1000 + 25.
    EXPECT_EQ(Coins(), 1025);
    EXPECT_GE(IndexOf("RewardedTriggered:ShopReward"), 0);

    PressKeyB(engine);
    // No DevelopmentBuild asset was written here, so key B leaves the balance alone.
    EXPECT_EQ(Coins(), 1025);
}

TEST_F(UIShopPanelTest, AnAdClosedEarlyGrantsNothingAndKeyBAddsCoinsInADevelopmentBuild) {
    // The ad script and the build asset are both set up before Start(), unlike the shop, which
    // needs the started game.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "userAction": "closeEarly"}]})");
    WriteAsset("DevelopmentBuild", R"({"debugKeys": true})");
    Start();
    UIShopPanel& shop = Shop(2);
    shop.OpenShop({});
    ASSERT_TRUE(RewardedReady());
    shop.OnRewardedAdButtonClicked();
    // Waiting for the dismissal gives the missing reward line below its meaning, because the ad
    // has ended by then.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Shop Panel: Ad Dismissed"); }));
    EXPECT_FALSE(log.Contains("Shop Panel: reward acquired"));
    EXPECT_EQ(Coins(), 1000);

    PressKeyB(engine);
    // One press of B adds 1000 coins to the untouched 1000.
    EXPECT_EQ(Coins(), 2000);
}

}  // namespace
}  // namespace norvo
