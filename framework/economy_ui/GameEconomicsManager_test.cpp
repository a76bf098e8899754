/*
 * Runs the economy module against a small JSON catalogue, with a settable clock and player amounts
 * that the tests write directly. The tests ask for unlock dates, availability and purchases, then
 * compare the answers with the exact text that the module stored. Asking can itself record an
 * unlock, so the order of the calls within a test matters. The unlock rules are tried on both
 * sides of their limits, and the purchases are followed from price through package to transaction.
 */
#include "framework/economy_ui/GameEconomicsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/economy_ui/EconomyFixture.h"

namespace norvo {
namespace {

// Coins (1) and Gems (2); hats (20, 21) of category 2 and a scarf (22) of category 3; offers
// named for what they test.
constexpr const char* Items = R"([
  {"itemName": "Coins", "itemID": 1, "itemTags": ["nvt_currency"], "itemDetails": [{"class": "AmountDetail"}]},
  {"itemName": "Gems", "itemID": 2, "itemTags": ["nvt_currency"], "itemDetails": [{"class": "AmountDetail"}]},
  {"itemName": "Red Hat", "itemID": 20, "itemTags": ["nvt_inventory"], "itemDetails": [{"class": "ShopCategoryDetail", "categoryId": 2}]},
  {"itemName": "Blue Hat", "itemID": 21, "itemTags": ["nvt_inventory"], "itemDetails": [{"class": "ShopCategoryDetail", "categoryId": 2}]},
  {"itemName": "Scarf", "itemID": 22, "itemTags": ["nvt_inventory"], "itemDetails": [{"class": "ShopCategoryDetail", "categoryId": 3}]},
  {"itemName": "Hat Offer", "itemID": 30, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "ShopCategoryDetail", "categoryId": 2}, {"class": "PriceDetail", "amount": 100, "priceTypeId": 1},
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 1, "ruleItemId": 1, "ruleItemAmount": 100}]},
    {"class": "PackageDetail", "items": [{"itemId": 20, "amount": 1}, {"itemId": 1, "amount": 5}, {"itemId": 77, "amount": 9}]}]},
  {"itemName": "Coming", "itemID": 31, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 7}, {"unlockRuleType": 2, "ruleItemAmount": 1}]}]},
  {"itemName": "Dated", "itemID": 32, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 5, "ruleItemAmount": 1798328000}]}]},
  {"itemName": "After Hat", "itemID": 33, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 4, "ruleItemId": 30, "ruleItemAmount": 1}]}]},
  {"itemName": "Ghost Free", "itemID": 34, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 4, "ruleItemId": 999, "ruleItemAmount": 0}]}]},
  {"itemName": "Ghost", "itemID": 35, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 4, "ruleItemId": 999, "ruleItemAmount": 1}, {"unlockRuleType": 6, "ruleItemAmount": 9}]}]},
  {"itemName": "Timed", "itemID": 36, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "AvailabilityDetail", "rules": [{"ruleType": 0, "ruleValue": 60000}, {"ruleType": 2}]}]},
  {"itemName": "Once", "itemID": 37, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "PriceDetail"}, {"class": "AvailabilityDetail", "rules": [{"ruleType": 1, "ruleValue": 1}]},
    {"class": "PackageDetail", "items": [{"itemId": 2, "amount": 3}]}]},
  {"itemName": "Never", "itemID": 38, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "AvailabilityDetail", "rules": [{"ruleType": 1, "ruleValue": 0}]}]},
  {"itemName": "Level", "itemID": 39, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 3, "ruleItemAmount": 3}]}]},
  {"itemName": "Scarves", "itemID": 40, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 0, "ruleItemId": 22, "ruleItemAmount": 2}]}]},
  {"itemName": "No Price", "itemID": 41, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "PackageDetail", "items": [{"itemId": 2, "amount": 3}]}]},
  {"itemName": "Empty Package", "itemID": 42, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "ShopCategoryDetail", "categoryId": 2}, {"class": "PriceDetail"}, {"class": "PackageDetail"}]},
  {"itemName": "Locked Timed", "itemID": 43, "itemTags": ["nvt_shopoffer"], "itemDetails": [
    {"class": "UnlockDetail", "rules": [{"unlockRuleType": 7}]},
    {"class": "AvailabilityDetail", "rules": [{"ruleType": 0, "ruleValue": 60000}]}]}
])";

// Collect adds the reward's rewardItemID, not the reward's own ID: reward 50 raises the amount of
// Scarf 22, and reward 51 raises the amount of Gems 2.
constexpr const char* Rewards = R"([
  {"itemName": "Scarf Reward", "itemID": 50, "rewardType": 1, "rewardItemID": 22},
  {"itemName": "Gem Reward", "itemID": 51, "rewardType": 0, "rewardItemID": 2}
])";

// Starts the framework on the catalogue above for each test and builds the expected texts.
// GoogleTest makes a new object per test, so the noted purchases start empty each time.
class EconomyOffers : public testing::EconomyFixture {
protected:
    // The content has to be written before the start, because the modules read their items while
    // they initialise.
    EconomyOffers() {
        WriteContent(Items, Rewards);
        StartFramework();
    }

    // Keeps the order of the list, so a comparison checks the order of the offers as well as which
    // ones are there.
    std::vector<int> Ids(const ContentItemList& offers) {
        std::vector<int> ids;
        for (const ContentItemRef& offer : offers) {
            ids.push_back(offer->ItemID());
        }
        return ids;
    }
    // This is more than a read: when the rules hold for the first time, the call records the
    // unlock at the current time and stores it. A locked offer gives -1 and leaves no entry.
    std::int64_t UnlockOf(int id) { return Economics().GetOfferUnlockDate(*Offer(id)); }
    // Must match the stored entry character for character, including the field order and the lack
    // of spaces, since the tests compare whole strings.
    static std::string Unlock(int id, std::int64_t at) {
        return R"({"offerID":)" + std::to_string(id) + R"(,"unlockedAt":)" + std::to_string(at) + "}";
    }
    static std::string Transaction(int id, std::int64_t at) {
        return R"({"offerID":)" + std::to_string(id) + R"(,"executionDate":)" + std::to_string(at) + "}";
    }
    std::vector<std::string> purchases;
    // The callback writes into this test object, so it must not be kept beyond the test. An empty
    // purchases list afterwards proves that the callback was never called, which differs from a
    // call that reports a failure.
    OnPurchaseCompletedCallback Note() {
        return [this](const NorvoContentItem& offer, bool success) {
            purchases.push_back(offer.ToString() + (success ? " bought" : " failed"));
        };
    }
};

TEST_F(EconomyOffers, EachUnlockRuleHoldsAtItsBoundaryAndAnUnlockIsPermanent) {
    EXPECT_TRUE(Economics().IsInitCompleted());
    EXPECT_EQ(Stored("shop_offer_unlocks"), R"({"allRecords":[]})");
    // Offer 30 asks for 100 Coins: 99 keeps it locked and leaves the stored record empty, while
    // exactly 100 unlocks it at the current time.
    Currency().GetCurrencyByID(1).amount = 99;
    EXPECT_EQ(UnlockOf(30), -1);
    EXPECT_EQ(Stored("shop_offer_unlocks"), R"({"allRecords":[]})");
    Currency().GetCurrencyByID(1).amount = 100;
    EXPECT_EQ(UnlockOf(30), Start);
    // The Coins are gone and the clock is five seconds on, yet the first date comes back: a
    // recorded unlock is not tested against its rules again.
    Currency().GetCurrencyByID(1).amount = 0;
    SetNow(Start + 5'000);
    EXPECT_EQ(UnlockOf(30), Start);

    // A rule of type 7 keeps an offer locked whatever the player has, so even level 50 does not
    // help.
    Data().GetPlayerData()->Data()->currentLevel = 50;
    EXPECT_EQ(UnlockOf(31), -1);

    // The rule holds seconds and the clock runs in milliseconds: 1798328000 times 1000 is this
    // value. One millisecond earlier the offer is still locked, and at the exact moment it
    // unlocks.
    const std::int64_t date = 1'798'328'000'000;
    SetNow(date - 1);
    EXPECT_EQ(UnlockOf(32), -1);
    SetNow(date);
    EXPECT_EQ(UnlockOf(32), date);

    // Rule type 4 counts the transactions of the offer in ruleItemId. Offer 30 has none yet, so 33
    // stays locked. ID 999 belongs to no offer and counts as 0, which satisfies the 0 asked by
    // offer 34 but not the 1 asked by offer 35.
    EXPECT_EQ(UnlockOf(33), -1);
    EXPECT_EQ(UnlockOf(34), date);
    EXPECT_EQ(UnlockOf(35), -1);
    // Records a transaction directly, as the player has no Coins left to buy with. The count for
    // offer 30 becomes 1, which is what offer 33 waits for.
    Economics().CompleteTransaction(*Offer(30));
    EXPECT_EQ(UnlockOf(33), date);

    Data().GetPlayerData()->Data()->currentLevel = 2;
    EXPECT_EQ(UnlockOf(39), -1);
    Data().GetPlayerData()->Data()->currentLevel = 3;
    EXPECT_EQ(UnlockOf(39), date);
    // The two additions sum up to the 2 Scarves that offer 40 asks for; one alone is not enough.
    Inventory().AddItem(22, 1);
    EXPECT_EQ(UnlockOf(40), -1);
    Inventory().AddItem(22, 1);
    EXPECT_EQ(UnlockOf(40), date);

    // Entries stand in the order of unlocking, not of ID, so 34 comes before 33. Offers 31 and 35
    // were asked about but stayed locked, so they have no entry.
    EXPECT_EQ(Stored("shop_offer_unlocks"),
              R"({"allRecords":[)" + Unlock(30, Start) + "," + Unlock(32, date) + "," + Unlock(34, date) +
                  "," + Unlock(33, date) + "," + Unlock(39, date) + "," + Unlock(40, date) + "]}");
}

TEST_F(EconomyOffers, AvailabilityHoldsAfterTheTimeLimitAndBelowThePurchaseLimit) {
    EXPECT_FALSE(Economics().IsOfferAvailable(*Offer(36)));  // unlocks now, hidden for a minute
    EXPECT_EQ(Stored("shop_offer_unlocks"), R"({"allRecords":[)" + Unlock(36, Start) + "]}");
    // The limit is exclusive: at exactly 60000 ms after the unlock the offer is still hidden, and
    // one millisecond later it is available.
    SetNow(Start + 60'000);
    EXPECT_FALSE(Economics().IsOfferAvailable(*Offer(36)));
    SetNow(Start + 60'001);
    EXPECT_TRUE(Economics().IsOfferAvailable(*Offer(36)));
    EXPECT_TRUE(Economics().IsOfferAvailable(*Offer(43)));  // locked: the time rule passes

    // Offer 37 allows one purchase: 0 transactions is below 1, but after the purchase 1 is not.
    // Offer 38 has a limit of 0, so it is unavailable from the start.
    EXPECT_TRUE(Economics().IsOfferAvailable(*Offer(37)));
    Economics().PurchaseOffer(*Offer(37), false, Note());
    EXPECT_FALSE(Economics().IsOfferAvailable(*Offer(37)));
    EXPECT_FALSE(Economics().IsOfferAvailable(*Offer(38)));
    EXPECT_EQ(Ids(Economics().GetUnavailableShopOffers()), (std::vector<int>{37, 38}));

    // Without Coins offer 30 misses its 100 and counts as locked. Offers with no UnlockDetail,
    // such as 41 and 42, count as unlocked. The 8 locked and 6 unlocked offers together make up
    // the 14 of the catalogue.
    Currency().GetCurrencyByID(1).amount = 0;
    EXPECT_EQ(Ids(Economics().GetLockedShopOffers()), (std::vector<int>{30, 31, 32, 33, 35, 39, 40, 43}));
    EXPECT_EQ(Ids(Economics().GetUnlockedShopOffers()), (std::vector<int>{34, 36, 37, 38, 41, 42}));
    EXPECT_EQ(Ids(Economics().GetAllShopOffers()).size(), 14u);
    EXPECT_EQ(Economics().GetOfferByName("Never")->ItemID(), 38);
    // The lookups search shop offers only: Scarf and ID 20 exist as inventory items, and still
    // give null.
    EXPECT_EQ(Economics().GetOfferByName("Scarf"), nullptr);
    EXPECT_EQ(Economics().GetOfferByID(20), nullptr);
}

TEST_F(EconomyOffers, PaidUnaffordableAndGiftedPurchasesAreStoredExactly) {
    // One Coin short of the price of 100, the purchase leaves no trace: no callback, no
    // transaction and no change to the stored currency.
    Currency().GetCurrencyByID(1).amount = 99;
    const std::string currencyBefore = Stored("currency_data");
    Economics().PurchaseOffer(*Offer(30), false, Note());
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(Stored("shop_offer_transactions"), R"({"completedTransactions":[]})");
    EXPECT_EQ(Stored("currency_data"), currencyBefore);

    Currency().GetCurrencyByID(1).amount = 100;
    SetNow(Start + 1);
    Economics().PurchaseOffer(*Offer(30), false, Note());
    EXPECT_EQ(purchases, (std::vector<std::string>{"(30) Hat Offer bought"}));
    // The price takes 100 - 100 = 0 Coins, then the package adds 5. Its entry for ID 77, which
    // matches no item, does not stop the purchase.
    EXPECT_EQ(Economics().GetAmountInPlayer(1), 5);
    EXPECT_EQ(Economics().GetAmountInPlayer(20), 1);
    EXPECT_EQ(Economics().GetAmountInPlayer(30), 0);
    EXPECT_EQ(Stored("shop_offer_transactions"),
              R"({"completedTransactions":[)" + Transaction(30, Start + 1) + "]}");
    EXPECT_NE(Stored("currency_data").find(R"({"currencyID":1,"amount":5})"), std::string::npos);
    EXPECT_NE(Stored("inventory_data").find(R"({"itemID":20,"amount":1,"category":"","active":false})"),
              std::string::npos);

    SetNow(Start + 2);
    // A gift skips the price, so 5 Coins are enough to get a 100 Coin offer: the package brings
    // them to 10 and the hats to 2. The gift is still recorded as a transaction and so counts
    // towards purchase limits.
    Economics().PurchaseOffer(*Offer(30), true, Note());
    EXPECT_EQ(Economics().GetAmountInPlayer(1), 10);
    EXPECT_EQ(Economics().GetAmountInPlayer(20), 2);
    EXPECT_EQ(Economics().GetAllTransactionsOfOffer(*Offer(30)).size(), 2u);
    EXPECT_EQ(Stored("shop_offer_transactions"), R"({"completedTransactions":[)" +
                                                     Transaction(30, Start + 1) + "," +
                                                     Transaction(30, Start + 2) + "]}");

    const std::string transactions = Stored("shop_offer_transactions");
    // Even a gift needs a PriceDetail. The refusal adds no transaction and skips the callback, so
    // the noted purchases stay at 2.
    Economics().PurchaseOffer(*Offer(41), true, Note());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(41) No Price lacks its PriceDetail or PackageDetail"));
    EXPECT_EQ(purchases.size(), 2u);
    EXPECT_EQ(Stored("shop_offer_transactions"), transactions);

    Economics().Collect(*GameMods().GetRewardItem(50), 4);
    Economics().Collect(*GameMods().GetRewardItem(51), 6);
    EXPECT_EQ(Economics().GetAmountInPlayer(22), 4);
    EXPECT_EQ(Economics().GetAmountInPlayer(2), 6);
    EXPECT_NE(Stored("currency_data").find(R"({"currencyID":2,"amount":6})"), std::string::npos);
}

TEST_F(EconomyOffers, ActivationMakesTheOffersItemTheOneActiveItemOfItsCategory) {
    // Blue Hat shares category 2 with the offer's hat, while the Scarf is in category 3. Both
    // start active, to show that only the first is switched off.
    Inventory().AddItem(21, 1);
    Inventory().SetItemActive(21, true);
    Inventory().SetItemActive(22, true);
    Economics().ActivateOfferItem(*Offer(30));
    // Activation adds no amount: hat 20 was never bought, so it gets an entry with amount 0 that
    // is active. Entries keep the order in which they were created.
    EXPECT_EQ(Stored("inventory_data"),
              R"({"inventory":[{"itemID":21,"amount":1,"category":"","active":false},)"
              R"({"itemID":22,"amount":0,"category":"","active":true},)"
              R"({"itemID":20,"amount":0,"category":"","active":true}]})");

    const std::string inventory = Stored("inventory_data");
    // Offer 42 has a shop category but an empty package, so there is no item to activate and the
    // inventory must stay as it was.
    Economics().ActivateOfferItem(*Offer(42));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "(42) Empty Package has no package entry or shop category"));
    EXPECT_EQ(Stored("inventory_data"), inventory);
}

}  // namespace
}  // namespace norvo
