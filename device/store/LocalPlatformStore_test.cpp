#include "device/store/LocalPlatformStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace device {
namespace {

// A listener that keeps what the store told it and answers each delivery as scripted.
struct Heard final : StoreListener {
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> calls;
    std::vector<StoreItem> delivered;
    std::vector<StoreFailureReason> failures;

    void OnInitializeFailed(StoreInitializationFailure reason) override {
        calls.push_back("InitializeFailed " + std::to_string(static_cast<int>(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreItem& purchased) override {
        calls.push_back("Process " + purchased.id);
        delivered.push_back(purchased);
        return answer;
    }
    void OnPurchaseFailed(const StoreItem& product, StoreFailureReason reason) override {
        calls.push_back("Failed " + product.id + " " + std::string(ToString(reason)));
        failures.push_back(reason);
    }
    void OnInitialized() override { calls.push_back("Initialized"); }
};

const std::vector<std::pair<std::string, StoreProductKind>> Registration{
    {"quendle.gold5", StoreProductKind::Consumable},
    {"quendle.removeads", StoreProductKind::NonConsumable},
    {"quendle.subscriptionweekly1", StoreProductKind::Subscription},
    {"quendle.unlisted", StoreProductKind::Consumable}};

StoreSettings Listed() {
    StoreSettings settings;
    settings.products = {{"quendle.gold5", 1.99, "EUR", ""},
                         {"quendle.removeads", 3.49, "EUR", "€3,49"},
                         {"quendle.subscriptionweekly1", 2.99, "USD", "$2.99"}};
    settings.memberships = {{"quendle.subscriptionweekly1", 0, 1, 1, 1800000000}};
    return settings;
}

class LocalPlatformStoreTest : public ::testing::Test, public engine::EngineHarness {
protected:
    LocalPlatformStoreTest() : EngineHarness(engine::EngineOptions{}.frameTime) {}

    void Steps(int frames = 5) { engine.StepFrames(frames); }
    void Start(LocalPlatformStore& store) {
        store.Initialize(Registration, heard);
        EXPECT_TRUE(heard.calls.empty()) << "answered inside the call";
        Steps();
    }
    std::string RecordText() const {
        return engine::Files::ReadAllText(DataFolder() / "device" / "store.jsonl").Value();
    }

    Heard heard;
};

TEST_F(LocalPlatformStoreTest, ListedProductsCarryTheStoresPricesAndAnUnlistedOneIsNotForSale) {
    LocalPlatformStore store(Listed());
    EXPECT_FALSE(store.FindProduct("quendle.gold5")) << "known before the store started";
    Start(store);
    ASSERT_EQ(heard.calls, std::vector<std::string>{"Initialized"});
    const auto gold = store.FindProduct("quendle.gold5");
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->availableToPurchase);
    EXPECT_FALSE(gold->hasReceipt);
    EXPECT_EQ(gold->isoCurrencyCode, "EUR");
    EXPECT_EQ(gold->localizedPriceString, "1.99 EUR");
    EXPECT_EQ(store.FindProduct("quendle.removeads")->localizedPriceString, "€3,49");
    EXPECT_FALSE(store.FindProduct("quendle.unlisted")->availableToPurchase);
    EXPECT_FALSE(store.FindProduct("quendle.other"));
    EXPECT_NE(RecordText().find(R"("products":[{"id":"quendle.gold5","kind":"Consumable"},)"
                                R"({"id":"quendle.removeads","kind":"NonConsumable"})"),
              std::string::npos);
}

TEST_F(LocalPlatformStoreTest, InitialisationFailsAsScriptedOrWithoutListedProductsOrNeverAnswers) {
    struct Case {
        const char* name;
        StoreSettings settings;
        std::vector<std::string> calls;
    };
    StoreSettings failing = Listed();
    failing.initialize.failFirst = 1;
    StoreSettings hanging = Listed();
    hanging.initialize.neverAnswer = true;
    for (const Case& c :
         {Case{"scripted", failing, {"InitializeFailed 0"}},
          Case{"nothing listed", StoreSettings{}, {"InitializeFailed 1"}}, Case{"hangs", hanging, {}}}) {
        Heard listener;
        LocalPlatformStore store(c.settings);
        store.Initialize(Registration, listener);
        Steps(20);
        EXPECT_EQ(listener.calls, c.calls) << c.name;
        EXPECT_FALSE(store.FindProduct("quendle.gold5")) << c.name;
    }
}

TEST_F(LocalPlatformStoreTest, APaidPurchaseStaysPendingUntilConfirmedAndComesBackAfterARestart) {
    std::string receipt;
    {
        LocalPlatformStore store(Listed());
        Start(store);
        store.InitiatePurchase("quendle.gold5");
        Steps();
        ASSERT_EQ(heard.delivered.size(), 1U);
        const StoreItem& bought = heard.delivered.front();
        ASSERT_TRUE(bought.hasReceipt);
        receipt = bought.receipt;
        const auto parsed = engine::Json::Parse(receipt);
        ASSERT_TRUE(parsed);
        const auto payload = engine::Json::Parse((*parsed)["Payload"].get<std::string>());
        ASSERT_TRUE(payload);
        EXPECT_TRUE(payload->contains("json") && payload->contains("signature"));
        EXPECT_EQ((*parsed)["TransactionID"], bought.transactionId);
        EXPECT_EQ(store.Ledger().pending.size(), 1U);
        EXPECT_EQ(std::filesystem::status(LocalPlatformStore::LedgerFile()).permissions() &
                      std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(RecordText().find(bought.transactionId), std::string::npos);
        EXPECT_EQ(RecordText().find("signature"), std::string::npos);
    }
    Heard later;
    LocalPlatformStore store(Listed());
    store.Initialize(Registration, later);
    Steps();
    ASSERT_EQ(later.calls, (std::vector<std::string>{"Initialized", "Process quendle.gold5"}));
    EXPECT_EQ(later.delivered.front().receipt, receipt);
    store.ConfirmPendingPurchase("quendle.gold5");
    EXPECT_TRUE(store.Ledger().pending.empty());
    EXPECT_TRUE(store.Ledger().owned.empty()) << "a consumable is gone once confirmed";
    EXPECT_FALSE(store.FindProduct("quendle.gold5")->hasReceipt);
}

TEST_F(LocalPlatformStoreTest, PurchaseOutcomesEndInTheirReason) {
    struct Case {
        const char* outcome;
        int failFirst;
        const char* product;
        StoreFailureReason reason;
    };
    for (const Case& c :
         {Case{"UserCancelled", 0, "quendle.gold5", StoreFailureReason::UserCancelled},
          Case{"DuplicateTransaction", 0, "quendle.gold5", StoreFailureReason::DuplicateTransaction},
          Case{"Success", 1, "quendle.gold5", StoreFailureReason::PurchasingUnavailable},
          Case{"Success", 0, "quendle.unlisted", StoreFailureReason::ProductUnavailable}}) {
        StoreSettings settings = Listed();
        settings.purchaseOutcome = c.outcome;
        settings.purchase.failFirst = c.failFirst;
        Heard listener;
        LocalPlatformStore store(settings);
        store.Initialize(Registration, listener);
        Steps();
        store.InitiatePurchase(c.product);
        Steps();
        EXPECT_EQ(listener.failures, std::vector<StoreFailureReason>{c.reason}) << c.outcome;
        EXPECT_TRUE(listener.delivered.empty()) << c.outcome;
        EXPECT_TRUE(store.Ledger().pending.empty()) << c.outcome;
    }
}

TEST_F(LocalPlatformStoreTest, ARestoreDeliversOwnedAndPendingNonConsumablesAndMembershipsAgain) {
    LocalPlatformStore store(Listed());
    heard.answer = PurchaseProcessingResult::Complete;
    Start(store);
    store.InitiatePurchase("quendle.removeads");
    Steps();
    heard.answer = PurchaseProcessingResult::Pending;
    store.InitiatePurchase("quendle.subscriptionweekly1");
    Steps();
    store.InitiatePurchase("quendle.gold5");
    Steps();
    EXPECT_EQ(store.Ledger().owned.size(), 1U) << "a Complete answer confirms";
    heard.calls.clear();
    std::vector<bool> answers;
    store.RestoreTransactions([&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty());
    Steps();
    EXPECT_EQ(heard.calls,
              (std::vector<std::string>{"Process quendle.removeads", "Process quendle.subscriptionweekly1"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(LocalPlatformStoreTest, MembershipInformationNeedsAReceiptAndCarriesTheScriptedState) {
    LocalPlatformStore store(Listed());
    Start(store);
    EXPECT_FALSE(store.GetSubscriptionInfo("quendle.subscriptionweekly1"));
    store.InitiatePurchase("quendle.subscriptionweekly1");
    Steps();
    const auto info = store.GetSubscriptionInfo("quendle.subscriptionweekly1");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->subscribed, StoreFlag::True);
    EXPECT_EQ(info->expired, StoreFlag::False);
    EXPECT_EQ(info->expireDate, 1800000000);
    EXPECT_FALSE(store.GetSubscriptionInfo("quendle.gold5"));
}

TEST_F(LocalPlatformStoreTest, AnUnreadableLedgerIsSetAsideWithOneLineAndTheStoreStartsEmpty) {
    const std::string bad = R"({"pending":[{"productId":"quendle.gold5","kind":0,"transactionId":"",)"
                            R"("receipt":"r"}],"owned":[]})";
    ASSERT_TRUE(engine::Files::WriteAllText(LocalPlatformStore::LedgerFile(), bad));
    log.Clear();
    LocalPlatformStore store(Listed());
    EXPECT_TRUE(store.Ledger().pending.empty());
    EXPECT_EQ(log.Count("do not read"), 1);
    auto aside = LocalPlatformStore::LedgerFile();
    aside += ".unreadable";
    EXPECT_EQ(engine::Files::ReadAllText(aside).Value(), bad);
}

TEST(StoreSettingsTest, WrongValuesAreNamed) {
    StoreSettings settings = Listed();
    EXPECT_TRUE(settings.Errors().empty());
    settings.store = "Amazon";
    settings.purchaseOutcome = "Maybe";
    settings.memberships[0].expired = 3;
    EXPECT_EQ(settings.Errors().size(), 3U);
}

}  // namespace
}  // namespace device
