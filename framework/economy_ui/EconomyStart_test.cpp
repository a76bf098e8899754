/*
 * Runs the economy and game-mod modules inside a started framework and checks what their first
 * start leaves in the preferences store. The tests put texts into the store or write content
 * first, call StartFramework, then compare the stored JSON, the log and the managers' answers.
 * Preparation has to come before StartFramework, because the modules read their records while they
 * initialize. Stored texts are compared as whole strings, so a change in field order or spelling
 * fails here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "framework/abtesting/ABTestingManager.h"
#include "framework/data/DataManager.h"
#include "framework/economy_ui/EconomyFixture.h"

namespace norvo {
namespace {

class EconomyFirstStart : public testing::EconomyFixture {};

// Follows a player with an empty store through two starts. The first must write each record and
// grant the starting content; the second, on a reopened store, must leave all five texts as they
// were.
TEST_F(EconomyFirstStart, BothModulesStartInPlaceTheRecordsAreWrittenOnceAndTheGrantSeedsThePlayer) {
    NorvoGameManager& host = StartFramework();
    ASSERT_EQ(host.AppModules().size(), 12u);
    // Both sides are converted to IModule pointers, so the comparison tests object identity. The
    // indexes 3 and 10 depend on the host's module order and move when a module is added ahead of
    // them.
    EXPECT_EQ(host.AppModules()[3].module.get(), dynamic_cast<IModule*>(&GameMods()));
    EXPECT_EQ(host.AppModules()[10].module.get(), dynamic_cast<IModule*>(&Economics()));
    EXPECT_TRUE(GameMods().IsInitCompleted());
    EXPECT_TRUE(Economics().IsInitCompleted());

    // The clock has not been moved yet, so both granted offers carry the start time as their
    // execution date.
    const std::string at = std::to_string(Start);
    EXPECT_EQ(Stored("shop_offer_unlocks"), R"({"allRecords":[]})");
    // The grant shows up as completed transactions for offers 30 and 32, which is how a later
    // start can tell what was already given.
    EXPECT_EQ(Stored("shop_offer_transactions"),
              R"({"completedTransactions":[{"offerID":30,"executionDate":)" + at +
                  R"(},{"offerID":32,"executionDate":)" + at + "}]}");
    // A new draw entry has an empty deck and zero totals, while nthDraw counts from 1: it numbers
    // the coming draw, not the last one.
    EXPECT_EQ(
        Stored("payout_draw_records"),
        R"({"allDrawEnteries":[{"payoutContext":"Daily Spin","deck":[],"totalDrawCount":0,"totalDrawValue":0,)"
        R"("nthDraw":1},{"payoutContext":"Level Chest","deck":[],"totalDrawCount":0,"totalDrawValue":0,)"
        R"("nthDraw":1}]})");
    EXPECT_EQ(Stored("currency_data"),
              R"({"currencies":[{"currencyID":1,"amount":500},{"currencyID":2,"amount":10}]})");
    EXPECT_EQ(Stored("inventory_data"),
              R"({"inventory":[{"itemID":20,"amount":1,"category":"","active":true},)"
              R"({"itemID":22,"amount":1,"category":"","active":true}]})");
    EXPECT_FALSE(Data().IsCurrencyNeedsInitialization());
    EXPECT_FALSE(Data().IsInventoryNeedsInitialization());
    // The same 500 as in the stored text, this time read through the content item's currency tag
    // and the live currency record.
    EXPECT_EQ(Economics().GetAmountInPlayer(1), 500);
    EXPECT_EQ(Economics().GetSettings()->GetCurrencyItems(nullptr).size(), 2u);
    EXPECT_EQ(Economics().GetSettings()->GetShopCategoryItems(&GameMods()).size(), 2u);

    // The next start reads what the first stored and grants nothing.
    ASSERT_TRUE(store->Save());
    // The texts are copied before the store is reopened, so the final loop compares against what
    // the first start wrote.
    std::map<std::string, std::string> first;
    for (const char* key : {"shop_offer_unlocks", "shop_offer_transactions", "payout_draw_records",
                            "currency_data", "inventory_data"}) {
        first[key] = Stored(key);
    }
    OpenStore();
    // Thirty hours later a rewritten date would differ from the first one, so equal texts also
    // show that no transaction was recorded again.
    clock.Advance(std::chrono::hours(30));
    // These local managers load from the reopened store and stand in for a second start, while the
    // host from the first start is still the running instance. The grant is called by hand on them
    // and has to find nothing to do.
    DataManager data;
    data.Initialize(nullptr);
    EXPECT_FALSE(data.IsCurrencyNeedsInitialization());
    EXPECT_FALSE(data.IsInventoryNeedsInitialization());
    GameEconomicsManager economics;
    economics.Initialize(Economics().GetSettings());
    GameMods().GrantFirstStartContent(data, economics);
    EXPECT_EQ(economics.GetAllTransactions().size(), 2u);
    for (const auto& [key, text] : first) {
        EXPECT_EQ(Stored(key), text) << key;
    }
}

// Covers damaged records and faulty content in one start. Each problem must be logged, the modules
// must still start, and the stored texts must survive both the start and the next purchase.
TEST_F(EconomyFirstStart, UnreadableRecordsAndContentAreLoggedAndLoseNothing) {
    const std::string currency = R"({"currencies":[{"currencyID":1,"amount":42}]})";
    const std::string inventory = R"({"inventory":[{"itemID":20,"amount":1,"category":"","active":true}]})";
    // Valid currency and inventory records mark a returning player, so the start adds no first
    // content that would change these two texts.
    store->SetString("currency_data", currency);
    store->SetString("inventory_data", inventory);
    // Three ways for a record to be unreadable: text that is not JSON, JSON with an array where
    // the record's object belongs, and an object whose field has the wrong type.
    store->SetString("shop_offer_transactions", "{broken");
    store->SetString("shop_offer_unlocks", "[]");
    store->SetString("payout_draw_records", R"({"allDrawEnteries":7})");
    // Items 1 and 1 share an id, items 1 and 2 share a name, item 1 has a detail class that does
    // not exist, and offer 3 has a price but no package. Offer 4 is complete and serves as the
    // working purchase further down.
    WriteContent(R"([
      {"itemName": "Coins", "itemID": 1, "itemTags": ["nvt_currency"], "itemDetails": [{"class": "Sparkle"}]},
      {"itemName": "Hat", "itemID": 1, "itemTags": ["nvt_inventory"]},
      {"itemName": "Coins", "itemID": 2, "itemTags": ["nvt_currency"]},
      {"itemName": "No Package", "itemID": 3, "itemTags": ["nvt_shopoffer"], "itemDetails": [{"class": "PriceDetail"}]},
      {"itemName": "Gift", "itemID": 4, "itemTags": ["nvt_shopoffer"], "itemDetails": [
        {"class": "PriceDetail"}, {"class": "PackageDetail", "items": [{"itemId": 1, "amount": 1}]}]}
    ])");
    // An earlier unreadable transactions text, kept aside by an earlier start.
    store->SetString("shop_offer_transactions.unreadable", "{older");
    StartFramework();

    const std::vector<std::pair<std::string, std::string>> unreadable = {
        {"shop_offer_transactions", "{broken"},
        {"shop_offer_unlocks", "[]"},
        {"payout_draw_records", R"({"allDrawEnteries":7})"}};
    // The transactions text goes to ".unreadable.2" because the plain ".unreadable" key is already
    // occupied by "{older"; the other two records get the plain key.
    const std::vector<std::string> asides = {"shop_offer_transactions.unreadable.2",
                                             "shop_offer_unlocks.unreadable",
                                             "payout_draw_records.unreadable"};
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        const auto& [key, text] = unreadable[i];
        EXPECT_EQ(log.Count("The stored record under \"" + key + "\" is not valid"), 1) << key;
        EXPECT_EQ(log.Count("; its text is kept under \"" + asides[i] + "\""), 1) << key;
        EXPECT_EQ(Stored(asides[i]), text) << key;
    }
    EXPECT_EQ(Stored("shop_offer_transactions.unreadable"), "{older");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "contentItems[0] (1) Coins: itemDetails[0]: unknown detail class "
                             "\"Sparkle\"; the detail is skipped"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(1) Hat has a duplicate id with (1) Coins"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "(2) Coins has a duplicate name with (1) Coins"));
    // An unreadable record counts as an empty one in memory, whereas the draw records are filled
    // up again with one entry for each of the two payout contexts.
    EXPECT_TRUE(Economics().GetAllTransactions().empty());
    EXPECT_TRUE(Economics().UnlockRecord().allRecords.empty());
    EXPECT_EQ(Economics().Payouts().Records().allDrawEnteries.size(), 2u);

    // Even as a gift an offer without a package is refused before its callback is reached, hence
    // the FAIL inside it. Balances and transactions must stay untouched.
    Economics().PurchaseOffer(*Offer(3), true, [](const NorvoContentItem&, bool) { FAIL(); });
    EXPECT_EQ(log.Count("(3) No Package lacks its PriceDetail or PackageDetail"), 1);
    EXPECT_EQ(Stored("currency_data"), currency);
    EXPECT_EQ(Stored("inventory_data"), inventory);
    // Loading does not overwrite the unreadable text under its own key; the first completed
    // purchase does that.
    EXPECT_EQ(Stored("shop_offer_transactions"), "{broken");

    // The next purchase writes the record whole; the unreadable text stays where it was kept.
    Economics().PurchaseOffer(*Offer(4), true, [](const NorvoContentItem&, bool) {});
    EXPECT_EQ(Economics().GetAllTransactions().size(), 1u);
    EXPECT_NE(Stored("shop_offer_transactions"), "{broken");
    EXPECT_EQ(Stored("shop_offer_transactions.unreadable.2"), "{broken");
    ASSERT_TRUE(store->Save());
    // A second Preferences object opened on the same file shows that the kept text reached the
    // disk and not just the store in memory.
    EXPECT_EQ(
        engine::Preferences(folder / "preferences.db").GetString("shop_offer_transactions.unreadable.2"),
        "{broken");
}

// A stored entry keeps its deck, totals and position; the payout context without one is appended
// after it with fresh values and saved during the start.
TEST_F(EconomyFirstStart, AMissingDrawEntryIsAddedAtStartAndStored) {
    store->SetString("payout_draw_records",
                     R"({"allDrawEnteries":[{"payoutContext":"Level Chest","deck":["Gems"],)"
                     R"("totalDrawCount":4,"totalDrawValue":400,"nthDraw":5}]})");
    StartFramework();
    EXPECT_EQ(
        Stored("payout_draw_records"),
        R"({"allDrawEnteries":[{"payoutContext":"Level Chest","deck":["Gems"],"totalDrawCount":4,)"
        R"("totalDrawValue":400,"nthDraw":5},{"payoutContext":"Daily Spin","deck":[],"totalDrawCount":0,)"
        R"("totalDrawValue":0,"nthDraw":1}]})");
    // A fixed seed makes the draw repeatable.
    engine::Random::InitState(3);
    const auto results = Economics().DrawPayout("Daily Spin");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].payoutName, "Many Coins");  // the spin's scripted first draw
}

// The A/B module with remote texts the test sets, counting what is asked.
class ScriptedABTesting final : public ABTestingManager {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> asked;
    // Every requested key is noted, known or not, so a test can check which keys were asked for
    // and in what order.
    std::string GetString(std::string_view key) override {
        asked.emplace_back(key);
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : std::string();
    }
};

// Replaces the container's A/B module with an object the test already holds. The pointer is
// shared, so the test can still read the asked keys after the host has taken the module.
class BindABTesting final : public engine::Installer {
public:
    explicit BindABTesting(std::shared_ptr<ScriptedABTesting> abTesting) : _abTesting(std::move(abTesting)) {}
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IABTestingManager>();
        container.Bind<IABTestingManager>(_abTesting);
    }

private:
    std::shared_ptr<ScriptedABTesting> _abTesting;
};

// Checks how the two remote lists are parsed and that switching A/B testing off stops the module
// from being asked at all.
TEST_F(EconomyFirstStart, TheRemoteLevelListsAreReadOnlyWithABTesting) {
    auto abTesting = std::make_shared<ScriptedABTesting>();
    // The excluded list contains a leading blank, a word and an empty entry. The blank is
    // tolerated, the other two are dropped, and 7, 3, 12 come back sorted as 3, 7, 12. The
    // sequence keeps its order and its repeated 5.
    abTesting->texts = {{"excludedLevels", " 7,x,3,,12"}, {"levelSequence", "5,2,5"}};
    options.extraInstallers.push_back(std::make_shared<BindABTesting>(abTesting));
    NorvoGameManager& host = StartFramework();
    // Drops the keys requested during the start, so that the list holds just the two calls below.
    abTesting->asked.clear();
    EXPECT_EQ(GameMods().GetExcludedLevels(), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(GameMods().GetLevelSequence(), (std::vector<int>{5, 2, 5}));
    EXPECT_EQ(abTesting->asked, (std::vector<std::string>{"excludedLevels", "levelSequence"}));

    // The configuration is changed in a local copy and has to be handed back to the host; the
    // running modules then follow it without a restart.
    NorvoGlobalConfig config = host.NorvoGlobalConfig();
    config.abTestingEnabled = false;
    host.SetNorvoGlobalConfig(config);
    abTesting->asked.clear();
    EXPECT_TRUE(GameMods().GetExcludedLevels().empty());
    EXPECT_TRUE(GameMods().GetLevelSequence().empty());
    EXPECT_TRUE(abTesting->asked.empty());
}

}  // namespace
}  // namespace norvo
