#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/attribution/LocalAttributionService.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/event/ScopedConnection.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTree.h"
#include "framework/ads/AdsFixture.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/adaptors/AnalyticsAdaptorKinds.h"
#include "framework/analytics/attribution/AttributionInstaller.h"
#include "framework/analytics/attribution/AttributionManager.h"
#include "framework/core/AdjustSDKInitializationStep.h"
#include "framework/core/AttributionSettings.h"
#include "framework/core/FacebookSDKInitializationStep.h"
#include "framework/core/FirebaseAnalyticsInitializationStep.h"
#include "framework/core/GameAnalyticsSDKInitializationStep.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IUIManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/economy_ui/ui/UIInstaller.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;

// Goes in through IAPResponse and is later searched for in the log, so it must be a text that
// nothing else would print.
constexpr const char* Receipt = "receipt-e2e-0042";
constexpr const char* SecretVariable = "QUENDLE_ATTRIBUTION_APP_SECRET";
// The log check searches for the first two numbers separately, so a part printed alone is caught
// as well as the whole.
constexpr const char* Secret = "918273,645546,372819,283746";

// One scripted session of the whole framework with its four analytics sinks and attribution: the
// publisher peer takes the backend's events in trackEvents, each device stand-in records its
// sink's events, and the publisher client's debug console writes into the engine log.
class AnalyticsSinksTest : public testing::AdsFixture {
protected:
    AnalyticsSinksTest() {
        ::setenv(SecretVariable, Secret, 1);
        // The session only plays level 1, so level20PassedToken has no part in its expected calls.
        // The two impression tokens are among the texts that must stay out of the log.
        WriteAsset("AttributionSettings",
                   R"({"contextKeys": ["Base"], "_moduleInitializationStep": "Attribution",
            "attributionAdaptors": [{"kind": "AdjustAttributionAdaptor", "appToken": "quendledev01", "appSecretID": 7}],
            "level20PassedToken": "lvl20p", "rewardedImpressionToken": "rwdimp", "interstitialImpressionToken": "intimp"})");
        // SettingsMember() supplies one JSON member without braces, which is why the outer object
        // is put together here.
        UseSettingsFile("{" + publisher.SettingsMember() +
                        R"(, "NorvoPlatformSettings": {"_debugMode": true}})");
        publisher.Endpoint().On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
            "trackEvents", [this](const wire::Hadrel_trackEvents_args& args) {
                // Received() takes the same mutex, so the handler may run on another thread while
                // the test polls.
                std::lock_guard lock(_mutex);
                for (const auto& event : args.events) {
                    std::vector<std::string> keys;
                    // Only the keys are kept, in the order event.data yields them. They are later
                    // compared as a sequence, so the expected lists have to be in that order too,
                    // which is alphabetical: amount, cart_type, currency and so on.
                    for (const auto& [key, value] : event.data) {
                        keys.push_back(key);
                    }
                    _received.push_back({event.name, keys});
                }
                wire::Hadrel_trackEvents_result result;
                result.success = true;
                // Thrift writes the result field only when its __isset flag is true. Without this
                // line the caller would get a reply with no result, even though success is
                // assigned.
                result.__isset.success = true;
                return result;
            });
        // This registers a plain pointer to a member of the fixture, so the destructor has to
        // clear it before that member goes away.
        device::AdvertisingIdentifier::SetCurrent(&advertisingId);
        // Installers have to be in the options before the engine boots. A test that needs another
        // one, as the consent popup test does, adds it first and boots afterwards.
        options.extraInstallers.push_back(
            std::make_shared<AnalyticsInstaller>(AnalyticsAdaptorKindsOfThisBuild()));
        options.extraInstallers.push_back(std::make_shared<AttributionInstaller>());
    }
    ~AnalyticsSinksTest() override {
        // Shutdown comes first because the members of this class are destroyed before those of the
        // base. A running engine could otherwise still reach the trackEvents handler's list and
        // mutex, or the advertising identifier, after they are gone.
        engine.Shutdown();
        device::AdvertisingIdentifier::SetCurrent(nullptr);
        ::unsetenv(SecretVariable);
    }

    struct BackendEvent {
        std::string name;
        std::vector<std::string> keys;
        // Orders by name and then by the key sequence, which std::set needs. Two events with the
        // same name but different keys therefore stay distinct.
        friend bool operator<(const BackendEvent& a, const BackendEvent& b) {
            return std::tie(a.name, a.keys) < std::tie(b.name, b.keys);
        }
    };
    // Returns a copy taken under the lock, so callers can search it freely. Repeats collapse and
    // arrival order is lost: the session starts level 1 twice, yet the set holds a single
    // Level_Start with those keys. It can show that an event arrived, but not how often.
    std::set<BackendEvent> Received() {
        std::lock_guard lock(_mutex);
        return {_received.begin(), _received.end()};
    }
    // A stand-in's record as "call name|field:kind..." lines, in order.
    static std::vector<std::string> Lines(const device::CallRecord& record,
                                          const std::function<std::string(const engine::JsonValue&)>& line) {
        std::vector<std::string> lines;
        for (const auto& call : record.Calls()) {
            // Calls marked as refused are left out, so both the searches and the exact counts
            // below cover accepted calls only.
            if (!call.contains("refused")) {
                lines.push_back(line(call));
            }
        }
        return lines;
    }
    // Checks presence only: extra rows, repeats and order go unnoticed, so a test that cares about
    // those counts the lines itself. EXPECT rather than ASSERT lets one run report every missing
    // row.
    static void ExpectContains(const std::vector<std::string>& lines,
                               const std::vector<std::string>& expected, const char* sink) {
        for (const std::string& row : expected) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << sink << ": " << row;
        }
    }
    // The start-up step of that name, with the device service it drives.
    template <class TStep>
    static TStep& Step(const std::string& name) {
        // Walks the dependency graph from the root with a stack, depth first, and returns the
        // first step with the given name. Visited steps are not remembered, so a shared dependency
        // may be looked at more than once, and the walk relies on the graph having no cycles.
        std::vector<std::shared_ptr<SDKInitializationStep>> open{
            NorvoGameManager::Instance()->RootInitStep()};
        while (!open.empty()) {
            // Copies the shared pointer, because pop_back destroys the stack's own element while
            // the step is still in use.
            const auto step = open.back();
            open.pop_back();
            if (step->Name() == name) {
                // The cast is to a reference, so a step with the right name but another type
                // throws std::bad_cast instead of giving a null to check.
                return dynamic_cast<TStep&>(*step);
            }
            open.insert(open.end(), step->Dependencies().begin(), step->Dependencies().end());
        }
        throw std::runtime_error("no step " + name);
    }

    device::LocalAdvertisingIdentifier advertisingId;
    std::optional<std::string> advertisingIdAnswer;
    // Declared after advertisingIdAnswer, so it is destroyed before the optional its callback
    // writes to. Keep this order.
    engine::ScopedConnection advertisingIdAnswers = NorvoPlatform::IDFAResponseReceived().Connect(
        [this](const std::optional<std::string>& id, bool, const std::string&) { advertisingIdAnswer = id; });
    // A fixture member rather than a local in the test, so that it already exists when the
    // framework starts.
    engine::LogCapture log;

private:
    std::mutex _mutex;
    std::vector<BackendEvent> _received;
};

TEST_F(AnalyticsSinksTest, OneSessionReachesEverySinkInItsOwnVocabularyAndNoIdOrSecretReachesTheLog) {
    NorvoGameManager& host = StartFramework();
    IntegrationEvents& integration = host.GameEventManager()->IntegrationEvents();
    // The first attempt fails and the second is won, so both outcomes reach the sinks. Game
    // analytics should see Start with 100, Fail with no score, and Complete with 120.
    integration.StartLevel(1, 100);
    integration.FinishLevel(false, 1, 100, 0.5f);
    integration.StartLevel(1, 100);
    integration.FinishLevel(true, 1, 120, 1.0f);
    // One purchase succeeds and one fails. Game analytics takes the price in hundredths, so 4.99
    // must become 499 and 0.99 must become 99. 4.99f is slightly below 4.99, so cutting off the
    // product instead of rounding it would give 498.
    integration.IAPResponse(Receipt, "USD", 4.99f, "gold", "quendle.gold_1", "shop", true);
    integration.IAPResponse(Receipt, "USD", 0.99f, "gold", "quendle.gold_2", "shop", false);
    // Each ad is announced by two calls: this one carries the reward type or context, and the
    // impression data that follows adds the format and currency. The sinks expect separate events
    // with differing fields, so both calls are needed.
    Ads().CallbackRewardedAdImpression("skip_level", "StandInNetwork", "rewarded-place", 0.02,
                                       "quendle-rewarded", 0);
    Ads().DispatchImpressionDataEvent(
        {"StandInNetwork", AdFormat::Rewarded, "quendle-rewarded", "rewarded-place", 0.02, "USD", {}});
    Ads().CallbackInterstitialAdImpression("menu", "StandInNetwork", "inter-place", 0.01,
                                           "quendle-interstitial", 0);
    Ads().DispatchImpressionDataEvent(
        {"StandInNetwork", AdFormat::Interstitial, "quendle-interstitial", "inter-place", 0.01, "USD", {}});
    // The argument is the text "True", which game analytics has to show as "On", while the backend
    // and app analytics get the event with no parameters.
    host.UIManager()->DispatchUIEvent(UIEventType::OnSoundButtonClicked, {"True"});
    // The ad network's answer on whether consent law applies comes on its own time; the change
    // carries it, so it is waited for.
    ASSERT_TRUE(StepUntil([&] { return Ads().IsConsentApplicable() != ConsentApplicability::Unknown; }));
    host.ConsentManager()->ApplyConsent(ConsentChangeReason::UserInitiated, true, true, false);
    auto& attribution = dynamic_cast<device::LocalAttributionService&>(
        *Step<AdjustSDKInitializationStep>("Attribution").Service());
    attribution.DeliverConversionValue(5);

    const std::vector<BackendEvent> backend = {
        {"Level_Start", {"level", "score"}},
        {"Level_Failed", {"level", "progression"}},
        {"Level_Completed", {"level", "score"}},
        {"IAP_Response",
         {"amount", "cart_type", "currency", "product_id", "product_type", "receipt", "status"}},
        {"Ad_Rewarded_Impression", {"ad_network", "ad_unit_id", "placement_id", "revenue", "reward_type"}},
        {"Ad_Interstitial_Impression", {"ad_network", "ad_unit_id", "context", "placement_id", "revenue"}},
        {"Settings_Sound_On_Click", {}},
        {"Consent_Status_Change", {"ad_consent", "analytics_consent", "applicability", "reason"}},
        {"Adjust_Conversion_Value_Updated", {"Conversion_Value", "Total_Revenue"}},
    };
    // Delivery to the peer is not immediate, so each poll takes a fresh copy of the list. ASSERT
    // ends the test here if the events never come.
    ASSERT_TRUE(StepUntil([&] {
        const auto received = Received();
        return std::all_of(backend.begin(), backend.end(),
                           [&](const BackendEvent& e) { return received.contains(e); });
    })) << "the publisher peer did not receive every backend event";

    ExpectContains(
        Lines(dynamic_cast<device::LocalAppAnalytics&>(
                  *Step<FirebaseAnalyticsInitializationStep>("AppAnalyticsProperties").Analytics())
                  .Record(),
              [](const engine::JsonValue& call) {
                  // Calls without a name still get the separating space, which is why the expected
                  // row is "SetUserId " with a space at its end.
                  std::string line = call["call"].get<std::string>() + " " + call.value("name", "");
                  // Parameters are listed in recorded order together with their kind, so a changed
                  // order or a number sent as text breaks the match.
                  for (const auto& parameter : call.value("parameters", engine::JsonValue::array())) {
                      line += "|" + parameter["name"].get<std::string>() + ":" +
                              parameter["kind"].get<std::string>();
                  }
                  return line;
              }),
        {"LogEvent level_start|level:integer|score:integer",
         "LogEvent level_end|level:integer|Progression:double",
         "LogEvent level_up|level:integer|score:integer",
         "LogEvent "
         "IAP_Response|currency:text|amount:text|product_type:text|product_id:text|cart_type:text|status:"
         "text",
         "LogEvent "
         "Ad_Rewarded_Impression|reward_type:text|ad_network:text|placement_id:text|revenue:double|ad_unit_"
         "id:text",
         "LogEvent "
         "custom_ad_impression|ad_platform:text|ad_source:text|ad_unit_name:text|ad_format:text|value:double|"
         "currency:text",
         "LogEvent "
         "Ad_Interstitial_Impression|ad_network:text|placement_id:text|revenue:double|ad_unit_id:text|"
         "context:text",
         "LogEvent Settings_Sound_On_Click",
         "LogEvent "
         "Consent_Status_Change|reason:text|applicability:text|analytics_consent:text|ad_consent:text",
         "LogEvent Adjust_Conversion_Value_Updated|Conversion_Value:text|Total_Revenue:text", "SetUserId "},
        "app analytics");

    ExpectContains(
        Lines(dynamic_cast<device::LocalGameAnalytics&>(
                  *Step<GameAnalyticsSDKInitializationStep>("GameAnalytics").Analytics())
                  .Record(),
              [](const engine::JsonValue& call) {
                  std::string line = call["call"].get<std::string>();
                  // This list fixes the order of the parts in a line, whatever order the record
                  // uses. Absent fields add nothing, so "AddProgressionEvent|Fail|Level_1" matches
                  // only if no score was sent.
                  for (const char* field :
                       {"status", "progression01", "score", "eventId", "amount", "itemType"}) {
                      if (call.contains(field)) {
                          // Strings are added as they are, since dumping them would put quotes
                          // around them; numbers go through Dump, so 100 becomes "100".
                          line += "|" + (call[field].is_string() ? call[field].get<std::string>()
                                                                 : engine::Json::Dump(call[field]));
                      }
                  }
                  return line;
              }),
        {"AddProgressionEvent|Start|Level_1|100", "AddProgressionEvent|Fail|Level_1",
         "AddProgressionEvent|Complete|Level_1|120", "AddBusinessEvent|499|StatusTrue_Product_Typegold",
         "AddBusinessEvent|99|StatusFalse_Product_Typegold",
         "AddDesignEvent|Ad:Rewarded:Impression:skip_level:StandInNetwork?rewarded-place",
         "AddDesignEvent|Ad:Rewarded:AdUnit:quendle-rewarded",
         "AddDesignEvent|Ad:Interstitial:Impression:StandInNetwork?inter-place",
         "AddDesignEvent|Settings:Sound:Click:On",
         "AddDesignEvent|Consent:StatusChange:UserInitiated?False?True?True", "SetCustomId"},
        "game analytics");

    const auto social =
        Lines(dynamic_cast<device::LocalSocialSdk&>(*Step<FacebookSDKInitializationStep>("SocialSdk").Sdk())
                  .Record(),
              [](const engine::JsonValue& call) {
                  std::string line = call["call"].get<std::string>() + " " + call.value("name", "");
                  // Kept in a named variable because items() refers to the object it is called on;
                  // a temporary would be gone before the loop body ran.
                  const engine::JsonValue parameters = call.value("parameters", engine::JsonValue::object());
                  for (const auto& [key, value] : parameters.items()) {
                      // Only keys are compared, in the object's own order. The expected purchase
                      // row is not alphabetical, so that order matters.
                      line += "|" + key;
                  }
                  return line;
              });
    ExpectContains(
        social,
        {"LogAppEvent fb_mobile_level_achieved|fb_level",
         "LogAppEvent "
         "fb_mobile_purchase|fb_currency|fb_num_items|fb_content_type|fb_content_id|fb_description",
         "LogAppEvent Adjust_Conversion_Value_Updated|Conversion_Value|Total_Revenue"},
        "social app events");
    // Two purchases were reported but only one succeeded. The presence check above would not
    // notice a second purchase event, so the exact count is needed.
    EXPECT_EQ(std::count(
                  social.begin(), social.end(),
                  "LogAppEvent "
                  "fb_mobile_purchase|fb_currency|fb_num_items|fb_content_type|fb_content_id|fb_description"),
              1);

    const auto attributed = Lines(attribution.Record(), [](const engine::JsonValue& call) {
        return call["call"].get<std::string>() +
               (call.contains("source") ? "|" + call["source"].get<std::string>() : "");
    });
    // No accepted call may come before Start, since Lines keeps the recorded order.
    EXPECT_EQ(attributed.front(), "Start");
    // One revenue record for each of the two DispatchImpressionDataEvent calls. The count is
    // exact, so a doubled report fails too.
    EXPECT_EQ(std::count(attributed.begin(), attributed.end(), "TrackAdRevenue|applovin_max_sdk"), 2);
    EXPECT_EQ(std::count(attributed.begin(), attributed.end(), "TrackEvent"), 3);
    // Reads the raw record, refused calls included, so the very first call of all must have had
    // its secret set.
    EXPECT_EQ(attribution.Record().Calls().front()["appSecretSet"], true);

    // An empty text is found in every string, so an empty identifier would make each log line fail
    // the search below. The check also has to come before the optional is dereferenced.
    ASSERT_TRUE(advertisingIdAnswer.has_value() && !advertisingIdAnswer->empty());
    const std::string adid = *advertisingIdAnswer;
    for (const std::string& secret :
         {std::string(Receipt), std::string("peer-player"), std::string("peer-auth-token"),
          std::string("918273"), std::string("645546"), std::string("quendledev01"), std::string("iapbuy"),
          std::string("rwdimp"), std::string("intimp"), adid, attribution.Adid()}) {
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
    // Shows that console output did reach the captured log, so the searches above were not passing
    // merely because nothing had been written.
    EXPECT_TRUE(log.Contains("[CONSOLE] "));
}

TEST_F(AnalyticsSinksTest, AFreshInstallsAnswerGivenTheFrameThePopUpShowsIsTrackedEverywhereAndAttributed) {
    // Stored consent data has to be gone before the boot for the start to count as a fresh install
    // and bring up the popup.
    store->DeleteKey("norvo_platform_UserConsentData");
    options.extraInstallers.push_back(std::make_shared<UIInstaller>());
    // Boots directly rather than through StartFramework, because the test has to act between the
    // boot and the moment Started() turns true.
    engine.Boot("Framework");
    // Looks the path up anew on each call, as the popup does not exist until some frames after the
    // boot.
    const auto find = [this](const char* path) { return engine::WidgetTree::Find(engine.GetWorld(), path); };
    ASSERT_TRUE(StepUntil([&] {
        const engine::GameObject* popup = find("NewConsentCanvas/NewConsentPopUp");
        // Being in the tree is not enough; the popup must also be active, along with its parents,
        // before its button is pressed.
        return popup != nullptr && popup->ActiveInHierarchy();
    }));
    // No step is run between seeing the popup and pressing, so the answer comes at the earliest
    // moment a player could give it.
    find("NewConsentCanvas/NewConsentPopUp/YesButton")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(StepUntil([] { return NorvoGameManager::Instance()->Started(); }));

    // The popup opens before start-up has finished, so its opened event also shows that events
    // raised this early still reach the sinks.
    const std::vector<BackendEvent> backend = {
        {"Norvo_Consent_Popup_Opened", {"popup_open_count"}},
        {"Norvo_Consent_Popup_Result", {"norvo_consent_result"}},
        {"Consent_Status_Change", {"ad_consent", "analytics_consent", "applicability", "reason"}},
    };
    ASSERT_TRUE(StepUntil([&] {
        const auto received = Received();
        return std::all_of(backend.begin(), backend.end(),
                           [&](const BackendEvent& e) { return received.contains(e); });
    })) << "the publisher peer did not receive every consent event";
    ExpectContains(Lines(dynamic_cast<device::LocalAppAnalytics&>(
                             *Step<FirebaseAnalyticsInitializationStep>("AppAnalyticsProperties").Analytics())
                             .Record(),
                         [](const engine::JsonValue& call) {
                             // Leaves the parameters out, so this check covers event names only.
                             return call["call"].get<std::string>() + " " + call.value("name", "");
                         }),
                   {"LogEvent Norvo_Consent_Popup_Opened", "LogEvent Norvo_Consent_Popup_Result",
                    "LogEvent Consent_Status_Change"},
                   "app analytics");
    const auto attribution =
        Lines(dynamic_cast<device::LocalAttributionService&>(
                  *Step<AdjustSDKInitializationStep>("Attribution").Service())
                  .Record(),
              [](const engine::JsonValue& call) {
                  // The parameters follow the call name with no separator, and a call without any
                  // ends in "{}". The expected row therefore pins both the parameter names and
                  // their values.
                  return call["call"].get<std::string>() +
                         engine::Json::Dump(call.value("callbackParameters", engine::JsonValue::object()));
              });
    ExpectContains(attribution, {R"(TrackEvent{"group":"b","response":"authorized"})"}, "attribution");
}

}  // namespace
}  // namespace norvo
