/*
 * Runs the whole game with its publisher framework and checks which analytics sinks hear of a
 * level, a purchase or another game fact, and with what values. The fixture boots to the menu,
 * waits for the framework and collects the framework's game events; the local services and the
 * web3 queue keep their own records. Those records keep growing, so a test notes a record's size,
 * triggers a report through AnalyticsController or PurchaseController, and looks at the entries
 * past that size. Level ends go out after a delay, so tests step 10 ms frames to stop before it or
 * get beyond it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/install_attribution/LocalInstallAttribution.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "framework/core/GameEvent.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/StepServices.h"
#include "framework/platform/FrameworkTestSupport.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AnalyticsController.h"
#include "game/store/PurchaseController.h"
#include "tests/harness/GameHarness.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OstraAnalytic.h"

namespace quendle {
namespace {

using Pairs = std::vector<std::string>;

// The booted game with its framework started over the publisher peer; the sinks are the phone's
// service stand-ins the framework's start-up drives, and the framework's game events are heard.
class FanOutAnalyticsTest : public ::testing::Test, public testing::GameHarness {
protected:
    norvo::testing::PublisherPeer publisher;

    FanOutAnalyticsTest() {
        // Acceptance and the peer's settings go in before InstallGame() and Boot(), so that the
        // framework starts with them.
        norvo::testing::PublisherPeer::StoreAcceptance(preferences);
        engine::Settings::UseFile(
            engine::SettingsFile::FromText("{" + publisher.SettingsMember() + "}", "test").Value());
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        host = norvo::NorvoGameManager::Instance();
        EXPECT_TRUE(norvo::testing::StepUntil(engine, [&] { return host->Started(); }));
        EXPECT_TRUE(norvo::testing::StepUntil(engine, [&] { return Social().IsInitialized(); }));
        ControllerManager* locator = ControllerManager::Instance();
        analytics = locator->AnalyticsController.Get();
        user = locator->UserController.Get();
        purchases = locator->PurchaseController.Get();
        for (const norvo::GameEventType type :
             {norvo::GameEventType::OnLevelPassed, norvo::GameEventType::OnLevelFailed,
              norvo::GameEventType::OnCustomTrackingEvent, norvo::GameEventType::OnIAPResponse,
              norvo::GameEventType::OnSubscriptionResponse}) {
            // The handler copies the event data, since only a pointer is passed in, and captures
            // `this`; the token is kept so the destructor can end the subscription before `heard`
            // goes away.
            tokens.emplace_back(type, host->GameEventManager()->SubscribeGameEvent(
                                          type, [this, type](const norvo::GameEventData* data) {
                                              heard.emplace_back(type, *data);
                                          }));
        }
        engine::CrashLog::Current().Clear();
    }
    ~FanOutAnalyticsTest() override {
        // The harness base is destroyed after this class's members, so `host` is still usable
        // here. The handlers must go first because they write to `heard`.
        for (const auto& [type, token] : tokens) {
            host->GameEventManager()->UnsubscribeGameEvent(type, token);
        }
        // Play data and settings are global, so a play begun by SendLevelStartEvent() and the
        // peer's settings would otherwise carry over into the next test.
        omnara::OmnaraAnalyticsController::GetPlayData().EndPlaying();
        engine::Settings::Reset();
    }

    // The web3 SDK's events handed over after `from` were queued, by name, with their first
    // `count` pairs as name-value texts: the web3 sink holds them while the SDK has no session.
    static std::vector<Pairs> Web3Events(std::size_t from, const std::string& name, std::size_t count) {
        std::vector<Pairs> found;
        const auto queued = omnara::OstraAnalytic::Queued();
        for (std::size_t i = from; i < queued.size(); ++i) {
            if (queued[i].name.Value() != name) {
                continue;
            }
            Pairs pairs;
            for (const auto& [key, value] : queued[i].data.Value()) {
                // `pairs` is flat, two texts per pair, so a `count` of 3 stops it at 6 entries.
                // With a `count` of 0 every matching event gives an empty list, which is enough to
                // count events.
                if (pairs.size() < 2 * count) {
                    pairs.push_back(key);
                    pairs.push_back(value);
                }
            }
            found.push_back(pairs);
        }
        return found;
    }

    // Casting to a reference throws std::bad_cast if the framework holds another implementation,
    // so a test fails there instead of reading through a null pointer. The same holds for the two
    // accessors below.
    device::LocalSocialSdk& Social() const {
        return dynamic_cast<device::LocalSocialSdk&>(
            *norvo::NorvoGameManager::Instance()->Services()->socialSdk);
    }
    const device::LocalAppAnalytics& App() const {
        return dynamic_cast<const device::LocalAppAnalytics&>(*host->Services()->appAnalytics);
    }
    const device::LocalGameAnalytics& Game() const {
        return dynamic_cast<const device::LocalGameAnalytics&>(*host->Services()->gameAnalytics);
    }
    // The recorded calls of that name taken after `from` calls of the record; with `key`, only
    // those whose member of that name is `value` (the framework's own adaptors use the services too).
    static std::vector<engine::JsonValue> Calls(const device::CallRecord& record, const std::string& name,
                                                std::size_t from = 0, const std::string& key = {},
                                                const std::string& value = {}) {
        std::vector<engine::JsonValue> found;
        const std::vector<engine::JsonValue> calls = record.Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            // A call without the member `key` yields a JSON null, which differs from any text, so
            // it is left out. An empty `key` skips that test and the name alone decides.
            if (calls[i]["call"].get<std::string>() == name &&
                (key.empty() || calls[i].value(key, engine::JsonValue()) == value)) {
                found.push_back(calls[i]);
            }
        }
        return found;
    }
    std::vector<norvo::GameEventData> Heard(norvo::GameEventType type) const {
        std::vector<norvo::GameEventData> found;
        for (const auto& [kind, data] : heard) {
            if (kind == type) {
                found.push_back(data);
            }
        }
        return found;
    }

    norvo::NorvoGameManager* host = nullptr;
    AnalyticsController* analytics = nullptr;
    UserController* user = nullptr;
    PurchaseController* purchases = nullptr;
    std::vector<std::pair<norvo::GameEventType, engine::EventToken>> tokens;
    std::vector<std::pair<norvo::GameEventType, norvo::GameEventData>> heard;
};

TEST_F(FanOutAnalyticsTest, ALevelEndIsReportedAfterItsDelayAcrossASceneChangeWithTheStateThen) {
    user->SetFirebaseAvailable(true);
    // Progress 1 of 3 gives the 0.33333334 expected below, a third in single precision.
    user->SetDestroyBricksQuest(DestroyBricksQuestDTO(3, 1));
    user->SetPowerUpList(
        {{PowerUpTypes::Thunder, 4}, {PowerUpTypes::DoubleBalls, 5}, {PowerUpTypes::RandomLaser, 6}});
    // Differs from the 150 set after the send, so a report that captured the gold at the call
    // would show 100 and fail.
    user->SetGold(100);
    struct Case {
        bool success;
        norvo::GameEventType framework;
        const char* custom;
        std::string itemOne;
        const char* web3Level;
        Pairs web3Builtin;
    };
    // The outcome changes the framework event, the custom name, the second item and the web3 level
    // event. For a win the second item and the web3 score are the gold at report time, 150; a loss
    // has 1 in both places.
    for (const Case& c : {Case{true, norvo::GameEventType::OnLevelPassed, "level_passed_custom", "150",
                               "Level_Completed", Pairs{"level", "7", "score", "150"}},
                          Case{false, norvo::GameEventType::OnLevelFailed, "level_failed_custom", "1",
                               "Level_Failed", Pairs{"level", "7", "progression", "1"}}}) {
        SCOPED_TRACE(c.custom);
        heard.clear();
        const std::size_t appFrom = App().Record().Calls().size();
        const std::size_t web3From = omnara::OstraAnalytic::Queued().size();
        analytics->SendLevelEndEvent(7, 2, c.success, 42, true);
        // Made by the caller in the same frame: the report reads it.
        user->SetGold(150);
        // The scene change comes while the report is waiting, which shows that leaving the scene
        // does not cancel it.
        ASSERT_TRUE(engine.Scenes().LoadScene(MenuSceneName));
        // 10 ms frames: 0.2 s in, nothing has gone out yet.
        engine.StepFrames(20);
        EXPECT_TRUE(Heard(c.framework).empty());
        EXPECT_TRUE(Calls(App().Record(), "LogEvent", appFrom, "name", "level_end_velto").empty());
        EXPECT_EQ(omnara::OstraAnalytic::Queued().size(), web3From);
        // 35 frames in all, 0.35 s, so the delay must end between 0.2 and 0.35 s.
        engine.StepFrames(15);

        const auto appEvents = Calls(App().Record(), "LogEvent", appFrom, "name", "level_end_velto");
        ASSERT_EQ(appEvents.size(), 1U);
        // App analytics gets integers here, with the flags as 1 or 0, while the text pairs further
        // down spell them True and False. Whole arrays are compared, so parameter order counts as
        // well.
        engine::JsonValue integers = engine::JsonValue::array();
        for (const auto& [name, value] :
             std::vector<std::pair<std::string, int>>{{"level", 7},
                                                      {"level_version", 2},
                                                      {"level_success", c.success ? 1 : 0},
                                                      {"play_time", 42},
                                                      {"is_more_moves_used", 1}}) {
            integers.push_back({{"name", name}, {"kind", "integer"}, {"value", value}});
        }
        EXPECT_EQ(appEvents[0]["parameters"], integers);
        // Twelve name-value pairs in a fixed order. The life count is read from the live
        // controller; the power-up amounts 4, 5 and 6 are those given to SetPowerUpList(), in its
        // order.
        const Pairs expected{"level",
                             "7",
                             "play_time",
                             "42",
                             "life_count",
                             std::to_string(ControllerManager::Instance()->LifeController->GetCurrentLife()),
                             "is_unlimited_life_active",
                             "False",
                             "unlimited_time_left",
                             "0",
                             "gold",
                             "150",
                             "powerup_1_amount",
                             "4",
                             "powerup_2_amount",
                             "5",
                             "powerup_3_amount",
                             "6",
                             "time_to_next_life",
                             "0",
                             "brick_chest_progress",
                             "0.33333334",
                             "is_more_moves_used",
                             "True"};
        const auto finished = Heard(c.framework);
        ASSERT_EQ(finished.size(), 1U);
        // Guarantees that the tail can be cut off: 2 leading items plus 24 texts. With a shorter
        // list the iterator arithmetic below would run past its beginning. Items between the lead
        // and the tail are not compared.
        ASSERT_GE(finished[0].size(), 2U + expected.size());
        EXPECT_EQ(finished[0][0], "7");
        EXPECT_EQ(finished[0][1], c.itemOne);
        EXPECT_EQ(Pairs(finished[0].end() - static_cast<std::ptrdiff_t>(expected.size()), finished[0].end()),
                  expected);
        const auto custom = Heard(norvo::GameEventType::OnCustomTrackingEvent);
        ASSERT_EQ(custom.size(), 1U);
        EXPECT_EQ(custom[0].front(), c.custom);
        EXPECT_EQ(Pairs(custom[0].end() - static_cast<std::ptrdiff_t>(expected.size()), custom[0].end()),
                  expected);

        // The web3 SDK: its level event, then the custom one, both with the pairs less the level
        // and the play time.
        const Pairs web3Pairs(expected.begin() + 4, expected.end());
        // `web3Pairs` drops the first 4 texts, level and play time, which leaves 10 pairs; the
        // level event puts its own 2 in front and has 12. Those are the counts passed to
        // Web3Events().
        Pairs web3Level = c.web3Builtin;
        web3Level.insert(web3Level.end(), web3Pairs.begin(), web3Pairs.end());
        EXPECT_EQ(Web3Events(web3From, c.web3Level, 12), std::vector<Pairs>{web3Level});
        EXPECT_EQ(Web3Events(web3From, c.custom, 10), std::vector<Pairs>{web3Pairs});
        const auto queued = omnara::OstraAnalytic::Queued();
        ASSERT_EQ(queued.size(), web3From + 2);
        EXPECT_EQ(queued[web3From].name.Value(), c.web3Level);
        // Back to 100, so that the second case also starts from a value other than the one it must
        // report.
        user->SetGold(100);
    }
}

TEST_F(FanOutAnalyticsTest, ALevelStartReachesTheWeb3SdkWithTheGoldAsItsScore) {
    user->SetGold(320);
    const std::size_t web3From = omnara::OstraAnalytic::Queued().size();
    analytics->SendLevelStartEvent(4, 3);
    const std::vector<Pairs> started{{"level", "4", "score", "320", "owner_address", ""}};
    EXPECT_EQ(Web3Events(web3From, "Level_Start", 3), started) << "the level version is not sent";
    EXPECT_TRUE(omnara::OmnaraAnalyticsController::GetPlayData().IsPlaying());
}

TEST_F(FanOutAnalyticsTest, ALevelEndStillWaitingAtTheQuitIsReportedThenAndOnlyOnce) {
    user->SetFirebaseAvailable(true);
    const std::size_t from = App().Record().Calls().size();
    const std::size_t web3From = omnara::OstraAnalytic::Queued().size();
    analytics->SendLevelEndEvent(2, 1, false, 9, false);
    // 50 ms in, well under the delay, so the report is still waiting when the quit comes.
    engine.StepFrames(5);
    analytics->OnApplicationQuit();
    // Run twice with the same expectations: right after the quit, to show that the report went out
    // at once, and again after 40 more frames, 0.4 s, by when a delayed report left in place would
    // have gone out a second time.
    const auto reported = [&] {
        EXPECT_EQ(Calls(App().Record(), "LogEvent", from, "name", "level_end_velto").size(), 1U);
        EXPECT_EQ(Heard(norvo::GameEventType::OnLevelFailed).size(), 1U);
        EXPECT_EQ(Web3Events(web3From, "Level_Failed", 0).size(), 1U);
        EXPECT_EQ(Web3Events(web3From, "level_failed_custom", 0).size(), 1U);
    };
    reported();
    engine.StepFrames(40);
    reported();
}

// A store receipt whose "Payload" is `payload` as JSON text.
std::string Receipt(const engine::JsonValue& payload) {
    // JSON nested as text: the payload is dumped to a string and then dumped again as a member, so
    // a reader has to parse twice to get at it. In the purchase test the payload's own "json"
    // member is text as well, a third level.
    return engine::Json::Dump(
        {{"Store", "GooglePlay"}, {"TransactionID", "GPA.77"}, {"Payload", engine::Json::Dump(payload)}});
}

TEST_F(FanOutAnalyticsTest, AVerifiedPurchaseReachesEverySinkAndAnAlreadyGrantedOneNone) {
    user->SetFirebaseAvailable(true);
    const std::string purchaseData = R"({"orderId":"GPA.77","purchaseToken":"token-77"})";
    const std::string good = Receipt({{"json", purchaseData}, {"signature", "secret-signature"}});
    // What the attribution service is given: a transaction, nothing, or a report to the crash log.
    enum class Attribution { Transaction, Skipped, Reported };
    struct Case {
        const char* name;
        const char* productId;
        std::string receipt;
        bool alreadyPurchased;
        bool reachesTheFramework;
        Attribution attribution;
    };
    // The sinks decide separately. An unknown product still gets its attribution transaction but
    // does not reach the framework; a broken receipt still reaches the framework but gives no
    // transaction. A receipt that is not JSON at all is skipped without an attribution report,
    // whereas one that parses but lacks a usable payload is reported to the crash log.
    const std::vector<Case> cases{
        {"verified", "quendle.gold5", good, false, true, Attribution::Transaction},
        {"already granted", "quendle.gold5", good, true, false, Attribution::Skipped},
        {"not in the catalogue", "quendle.unknown", good, false, false, Attribution::Transaction},
        {"a receipt that is no JSON", "quendle.gold5", "receipt-text", false, true, Attribution::Skipped},
        {"no Payload", "quendle.gold5", R"({"Store":"GooglePlay","TransactionID":"GPA.77"})", false, true,
         Attribution::Reported},
        {"a Payload that is no JSON", "quendle.gold5", R"({"Payload":"secret-signature{"})", false, true,
         Attribution::Reported},
        {"a Payload without json", "quendle.gold5", Receipt({{"signature", "secret-signature"}}), false, true,
         Attribution::Reported},
        {"a Payload without signature", "quendle.gold5", Receipt({{"json", purchaseData}}), false, true,
         Attribution::Reported},
    };
    // Taken from the device slot, the kind of service DeviceServices::Install() registers, and not
    // from the framework's Services().
    auto& attribution =
        dynamic_cast<device::LocalInstallAttribution&>(*device::InstallAttribution::Current());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        engine::CrashLog::Current().Clear();
        const std::size_t socialFrom = Social().Record().Calls().size();
        const std::size_t appFrom = App().Record().Calls().size();
        const std::size_t gameFrom = Game().Record().Calls().size();
        const std::size_t attributionFrom = attribution.Record().Calls().size();
        // Raises the controller's event directly, so no store purchase is needed. The product type
        // is Gold5 in every case; the cases differ only in product id, receipt and the
        // already-purchased flag.
        purchases->OnPurchaseItemSucceed.Invoke(ProductTypes::Gold5, c.productId, "t-1", c.receipt, "EUR",
                                                1.99, c.alreadyPurchased);

        const auto social = Calls(Social().Record(), "LogPurchase", socialFrom);
        const auto app = Calls(App().Record(), "LogEvent", appFrom, "name", "purchase");
        ASSERT_EQ(social.size(), c.alreadyPurchased ? 0U : 1U);
        ASSERT_EQ(app.size(), c.alreadyPurchased ? 0U : 1U);
        if (!c.alreadyPurchased) {
            EXPECT_EQ(social[0]["currency"], "EUR");
            EXPECT_EQ(social[0]["parameters"]["fb_content_id"], c.productId);
            EXPECT_EQ(social[0]["parameters"]["fb_num_items"], "1");
            EXPECT_EQ(app[0]["parameters"][1]["name"], "productId");
            EXPECT_EQ(app[0]["parameters"][1]["value"], c.productId);
        }
        const auto transactions = Calls(attribution.Record(), "Transaction", attributionFrom);
        ASSERT_EQ(transactions.size(), c.attribution == Attribution::Transaction ? 1U : 0U);
        if (c.attribution == Attribution::Transaction) {
            EXPECT_FALSE(transactions[0].contains("refused"));
            EXPECT_EQ(transactions[0]["productId"], c.productId);
            EXPECT_EQ(transactions[0]["currency"], "EUR");
            EXPECT_EQ(transactions[0]["quantity"], 1);
            EXPECT_DOUBLE_EQ(transactions[0]["unitPrice"].get<double>(), 1.99);
            EXPECT_EQ(transactions[0]["transactionIdGiven"], false);
            // The record holds lengths. A purchase data length equal to the original's shows that
            // the nested text arrived unescaped, because an escaped copy would be longer by a
            // backslash for each quote. The signature has 16 bytes.
            EXPECT_EQ(transactions[0]["purchaseDataBytes"], purchaseData.size());
            EXPECT_EQ(transactions[0]["signatureBytes"], std::string("secret-signature").size());
        }
        const auto framework = Heard(norvo::GameEventType::OnIAPResponse);
        const auto design =
            Calls(Game().Record(), "AddDesignEvent", gameFrom, "eventId", "IAP:quendle.gold5:EUR");
        // The design event comes and goes with the framework event: both are expected for the six
        // cases with a known product that was not granted before.
        ASSERT_EQ(framework.size(), c.reachesTheFramework ? 1U : 0U);
        ASSERT_EQ(design.size(), c.reachesTheFramework ? 1U : 0U);
        const std::vector<std::string> crashLines = engine::CrashLog::Current().Lines();
        const auto reported = [&](const std::string& scope) {
            return std::count_if(crashLines.begin(), crashLines.end(), [&](const std::string& line) {
                return line.starts_with("caught exception in " + scope);
            });
        };
        // Compared as std::string, since comparing the char pointers would compare addresses. Only
        // the product missing from the catalogue makes the purchase report throw, and the caught
        // exception ends up as a crash-log line.
        EXPECT_EQ(reported("the purchase report"), std::string(c.productId) == "quendle.unknown" ? 1 : 0);
        EXPECT_EQ(reported("the attribution transaction"), c.attribution == Attribution::Reported ? 1 : 0);
        // Checked in each case, since a parser's message could quote the text it failed on, and
        // `secret-signature{` is such a payload.
        for (const std::string& line : crashLines) {
            for (const char* part : {"receipt-text", "secret-signature", "token-77", "GPA.77"}) {
                EXPECT_EQ(line.find(part), std::string::npos) << line;
            }
        }
    }
}

TEST_F(FanOutAnalyticsTest, TheGamesFactsReachTheSocialNetworkInItsNames) {
    struct Case {
        std::function<void()> report;
        const char* name;
        const char* parameters;
        std::optional<float> valueToSum;
    };
    // SendSegment(437) sends the number twice, as the text segmentId and as the value. The network
    // event's value is capped, 250000 becoming 100000 while 12.5 passes unchanged, and its reason
    // is absent from the successful login. Power-up 9 has no name here, so its event goes out with
    // no parameters instead of being dropped.
    const std::vector<Case> cases{
        {[&] { analytics->SendSegment(437); }, "segment", R"({"segmentId":"437"})", 437.0F},
        {[&] { analytics->SendUsePowerupEvent(PowerUpTypes::DoubleBalls); }, "powerup-used",
         R"({"type":"doubleBall"})", std::nullopt},
        {[&] { analytics->SendUsePowerupEvent(static_cast<PowerUpTypes>(9)); }, "powerup-used", "{}",
         std::nullopt},
        {[&] { analytics->SendNetworkEvent("login", false, 250000.0F, "timeout"); }, "network",
         R"({"status":"login-fail","reason":"timeout"})", 100000.0F},
        {[&] { analytics->SendNetworkEvent("login", true, 12.5F, ""); }, "network",
         R"({"status":"login-success"})", 12.5F},
        {[&] { analytics->SendAdvertisementEvent("show_banner"); }, "advertisement",
         R"({"state":"show_banner"})", std::nullopt},
        {[&] { analytics->SendDay3RetentionEvent(); }, "fb_mobile_add_to_wishlist", "{}", std::nullopt},
        {[&] { analytics->SendTutorialComplete(); }, "fb_mobile_tutorial_completion",
         R"({"fb_content_id":"1","fb_success":"1"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = Social().Record().Calls().size();
        c.report();
        const auto events = Calls(Social().Record(), "LogAppEvent", from);
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0]["name"], c.name);
        EXPECT_EQ(events[0]["parameters"], engine::JsonValue::parse(c.parameters));
        EXPECT_FALSE(events[0].contains("refused"));
        // An event without a value must lack the member altogether; a zero there would fail.
        if (c.valueToSum) {
            EXPECT_FLOAT_EQ(events[0]["valueToSum"].get<float>(), *c.valueToSum);
        } else {
            EXPECT_FALSE(events[0].contains("valueToSum"));
        }
    }
}

TEST_F(FanOutAnalyticsTest, AppAnalyticsHearsNothingWhileTheProfileSaysItIsUnavailable) {
    user->SetFirebaseAvailable(false);
    const std::size_t from = App().Record().Calls().size();
    analytics->SendAdvertisementEvent("show_interstitial");
    analytics->SendTutorialComplete();
    analytics->SendLevelEndEvent(3, 1, true, 10, false);
    // 0.4 s lets the delayed level end go out, so the silence checked next is not just a report
    // still waiting.
    engine.StepFrames(40);
    for (const char* name : {"show_interstitial", "tutorial_complete", "level_end_velto"}) {
        EXPECT_TRUE(Calls(App().Record(), "LogEvent", from, "name", name).empty()) << name;
    }
    // The framework still hears the level end, which shows that the report ran and that the flag
    // holds back app analytics, not the whole report.
    EXPECT_EQ(Heard(norvo::GameEventType::OnLevelPassed).size(), 1U);
}

}  // namespace
}  // namespace quendle
