/*
 * Exercises the service through its instances and checks both what callers get back and what the
 * call record holds. Deep-link answers arrive only as the engine steps frames, so those tests step
 * it explicitly before looking. Two tests also search the record's file for text that must not be
 * there: the API key, and the contents of a purchase receipt.
 */
#include "device/install_attribution/LocalInstallAttribution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

constexpr const char* Key = "QX7D2M9PLK4R8T1VB6N3C5Z0WY8H2J4G";

// Gives each test its own data folder and an engine whose frames it can step. A test's own service
// is a local variable, so it is destroyed before the engine and the folder.
class LocalInstallAttributionTest : public ::testing::Test {
protected:
    LocalInstallAttributionTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalInstallAttributionTest() override { engine::Files::SetDataFolder({}); }

    // An instance that has opted in and connected.
    InstallAttributionInstance& Connected(LocalInstallAttribution& service) {
        InstallAttributionInstance* instance = service.GetInstance(Key);
        EXPECT_NE(instance, nullptr);
        // Opting in has to come first, or the connect would be refused and the calls of the tests
        // that use this helper with it.
        instance->OptIn();
        instance->Connect();
        return *instance;
    }

    engine::TempFolder _folder{"install-attribution"};
    engine::Engine _engine;
};

TEST_F(LocalInstallAttributionTest, OneInstancePerKeyOfTheServicesFormAndTheKeyNeverRecorded) {
    LocalInstallAttribution service;
    // In turn: an empty key, one a character short, one a character long, one in lower case and
    // one with a character outside letters and digits.
    for (const std::string& refused :
         {std::string(), std::string(Key).substr(1), std::string(Key) + "A",
          std::string("qx7d2m9plk4r8t1vb6n3c5z0wy8h2j4g"), std::string("QX7D2M9PLK4R8T1VB6N3C5Z0WY8H2J4-")}) {
        EXPECT_EQ(service.GetInstance(refused), nullptr) << refused;
        EXPECT_EQ(service.Record().Calls().back()["refused"], "malformed API key");
    }
    InstallAttributionInstance* first = service.GetInstance(Key);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(service.GetInstance(Key), first);
    InstallAttributionInstance* other = service.GetInstance("00000000000000000000000000000000");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    const auto calls = service.Record().Calls();
    // The five refused keys fill entries 0 to 4. Entry 5 makes the first instance, entry 6 finds
    // it again under the same number and entry 7 makes the second.
    EXPECT_EQ(calls[5]["made"], true);
    EXPECT_EQ(calls[6]["made"], false);
    EXPECT_EQ(calls[6]["instance"], 1);
    EXPECT_EQ(calls[7]["instance"], 2);
    const auto text = engine::Files::ReadAllText(service.Record().Path());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find(Key), std::string::npos);
    // The key without its first character was itself passed in as a refused key, so this also
    // covers keys that were turned down.
    EXPECT_EQ(text->find(std::string(Key).substr(1)), std::string::npos);
}

TEST_F(LocalInstallAttributionTest, NothingIsSentBeforeTheOptInAndTheConnect) {
    LocalInstallAttribution service;
    InstallAttributionInstance& instance = *service.GetInstance(Key);
    bool answered = false;
    instance.Connect();
    EXPECT_EQ(service.Record().Calls().back()["refused"], "not opted in");
    instance.GetDeeplink([&](const DeferredDeeplinkData&) { answered = true; });
    EXPECT_EQ(service.Record().Calls().back()["refused"], "not connected");
    instance.Transaction("quendle.gold5", "EUR", 1, 1.99, std::nullopt, "{}", "c2ln");
    EXPECT_EQ(service.Record().Calls().back()["refused"], "not connected");
    instance.OptIn();
    // The player has opted in by now, so only the empty URI can be the reason for this refusal.
    instance.Connect("");
    EXPECT_EQ(service.Record().Calls().back()["refused"], "empty deep-link URI");
    instance.Connect("quendle://level/7");
    const auto connect = service.Record().Calls().back();
    EXPECT_FALSE(connect.contains("refused"));
    EXPECT_EQ(connect["uriGiven"], true);
    instance.Connect();
    EXPECT_FALSE(service.Record().Calls().back().contains("refused"));
    // Gives an answer time to arrive, so that the check below would notice one scheduled in spite
    // of the refusal.
    _engine.StepFrames(40);
    EXPECT_FALSE(answered);
}

TEST_F(LocalInstallAttributionTest, TheDeferredDeepLinkComesLaterWithItsDataUnlessScriptedOtherwise) {
    // The script sets a delay of 0.05 seconds, no failures and an answer that does come.
    LocalInstallAttribution service(
        {{0.05, 0, false}, {{"ad_network", "google"}, {"clicked_tenjin_link", "true"}}});
    InstallAttributionInstance& instance = Connected(service);
    std::vector<DeferredDeeplinkData> answers;
    const auto ask = [&] {
        instance.GetDeeplink([&](const DeferredDeeplinkData& data) { answers.push_back(data); });
    };
    ask();
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    _engine.StepFrames(10);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].at("ad_network"), "google");
    // The newest entry is the one written when the answer was delivered, not the request's. The
    // keys stand in alphabetical order because the data is a std::map.
    EXPECT_EQ(service.Record().Calls().back()["keys"],
              engine::JsonValue::parse(R"(["ad_network","clicked_tenjin_link"])"));

    // The first request is scripted to fail and the second never to be answered. Replacing the
    // script between them does not rescue the first, whose failure was settled when it was made.
    // Both are then given the same ten frames in which the answer above arrived.
    service.ScriptDeferredDeeplink({0.0, 1, false}, {});
    ask();
    service.ScriptDeferredDeeplink({0.0, 0, true}, {});
    ask();
    _engine.StepFrames(10);
    EXPECT_EQ(answers.size(), 1U) << "a failed request and one never answered get no answer";
}

TEST_F(LocalInstallAttributionTest, ATransactionIsTakenInTheServicesFormAndItsReceiptRecordedOnlyBySize) {
    LocalInstallAttribution service;
    InstallAttributionInstance& instance = Connected(service);
    struct Case {
        std::string productId;
        std::string currency;
        int quantity;
        double unitPrice;
        std::string purchaseData;
        std::string signature;
        const char* refusal;
    };
    const std::string data = R"({"orderId":"GPA.1234","purchaseToken":"secret-token"})";
    // The first row is taken; each later one has a single field out of form, so the expected
    // refusal can come from that field alone. The refused rows follow the order in which
    // Transaction makes its checks.
    for (const Case& c : {Case{"quendle.gold5", "EUR", 1, 1.99, data, "c2lnbmF0dXJl", nullptr},
                          Case{"", "EUR", 1, 1.99, data, "c2ln", "no product id"},
                          Case{"quendle.gold5", "eur", 1, 1.99, data, "c2ln", "malformed currency"},
                          Case{"quendle.gold5", "EUR", 0, 1.99, data, "c2ln", "no quantity"},
                          Case{"quendle.gold5", "EUR", 1, -1.0, data, "c2ln", "malformed unit price"},
                          Case{"quendle.gold5", "EUR", 1, 1.99, data, "", "no receipt"}}) {
        // Names the row in a failure message, as the rows share the same expectations.
        SCOPED_TRACE(c.refusal != nullptr ? c.refusal : "taken");
        instance.Transaction(c.productId, c.currency, c.quantity, c.unitPrice, std::nullopt, c.purchaseData,
                             c.signature);
        const auto call = service.Record().Calls().back();
        EXPECT_EQ(call["call"], "Transaction");
        if (c.refusal == nullptr) {
            EXPECT_FALSE(call.contains("refused"));
            EXPECT_EQ(call["productId"], "quendle.gold5");
            EXPECT_DOUBLE_EQ(call["unitPrice"].get<double>(), 1.99);
            EXPECT_EQ(call["transactionIdGiven"], false);
            EXPECT_EQ(call["purchaseDataBytes"], data.size());
            // The signature of the taken row, "c2lnbmF0dXJl", is 12 characters long; its size is
            // recorded as passed in, without decoding.
            EXPECT_EQ(call["signatureBytes"], 12);
        } else {
            EXPECT_EQ(call["refused"], c.refusal);
        }
    }
    // The file holds the entries of all six rows, so the search covers refused transactions as
    // well as the taken one. The first text searched for is part of the purchase data, the second
    // is the taken row's whole signature.
    const auto text = engine::Files::ReadAllText(service.Record().Path());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("secret-token"), std::string::npos);
    EXPECT_EQ(text->find("c2lnbmF0dXJl"), std::string::npos);
}

}  // namespace
}  // namespace device
