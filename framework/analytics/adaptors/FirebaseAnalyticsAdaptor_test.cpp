/*
 * Drives the adaptor through its public hooks and compares what the service recorded with the
 * expected events written as text. One table-driven test covers names, parameter kinds and
 * malformed payloads, a second the holding and release of early events, and a third the two routes
 * of the user id. The fixture collects main-thread actions in a vector instead of running them, so
 * a test decides when they happen.
 */
#include "framework/analytics/adaptors/FirebaseAnalyticsAdaptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/app_analytics/LocalAppAnalytics.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace norvo {
namespace {

// Has to match the adaptor's own message, because the table test searches the captured log for it.
constexpr const char* Malformed =
    "[Firebase Analytics Adaptor] Received eventData is not constructed properly.";

// The adaptor over a started app-analytics stand-in; each logged event is read back from the
// stand-in's record as "name|param:kind=value|...".
class FirebaseAnalyticsAdaptorTest : public ::testing::Test {
protected:
    // The data folder is redirected before the service is created, so that files written under it
    // land in the temporary folder. The members, the log capture included, already exist when this
    // body runs, so messages from building the adaptor are captured too.
    FirebaseAnalyticsAdaptorTest() {
        engine::Files::SetDataFolder(folder.Path());
        service = std::make_shared<device::LocalAppAnalytics>();
        service->DefaultApp();
        adaptor = std::make_unique<FirebaseAnalyticsAdaptor>(
            "FirebaseAnalyticsAdaptor", nullptr, service,
            [this](std::function<void()> action) { mainThread.push_back(std::move(action)); });
    }
    // Runs before the members are destroyed, so the data folder setting no longer points at the
    // temporary folder when that goes away.
    ~FirebaseAnalyticsAdaptorTest() override { engine::Files::SetDataFolder({}); }

    // The index counts recorded calls of every kind, not just logged events, so callers take it
    // from the record's size before they act. Other calls, such as SetUserId, are skipped.
    std::vector<std::string> Logged(std::size_t from) const {
        std::vector<std::string> lines;
        const auto calls = service->Record().Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            if (calls[i]["call"] != "LogEvent") {
                continue;
            }
            std::string line = calls[i]["name"].get<std::string>();
            // An event recorded without parameters falls back to an empty array and yields its
            // bare name.
            for (const auto& parameter : calls[i].value("parameters", engine::JsonValue::array())) {
                // The kind is part of the text, so an integer 40 and a text "40" do not compare
                // equal. Texts are added as they are and numbers through the JSON writer, which is
                // why a zero double reads 0.0.
                line += "|" + parameter["name"].get<std::string>() + ":" +
                        parameter["kind"].get<std::string>() + "=" +
                        (parameter["value"].is_string() ? parameter["value"].get<std::string>()
                                                        : engine::Json::Dump(parameter["value"]));
            }
            lines.push_back(line);
        }
        return lines;
    }

    engine::TempFolder folder{"firebase-adaptor"};
    std::shared_ptr<device::LocalAppAnalytics> service;
    // Actions the adaptor wanted on the main thread, waiting for the test to run them.
    std::vector<std::function<void()>> mainThread;
    std::unique_ptr<FirebaseAnalyticsAdaptor> adaptor;
    engine::LogCapture log;
};

TEST_F(FirebaseAnalyticsAdaptorTest, EachHookLogsTypedParametersUnderTheServicesNames) {
    adaptor->Activate();
    struct Case {
        const char* name;
        std::function<void(FirebaseAnalyticsAdaptor&)> hook;
        std::vector<std::string> logged;
        // Says whether the malformed message must appear. It is checked separately from the
        // events, because a payload can be reported and still send one.
        bool malformed = false;
    };
    using Data = AnalyticsEventData;
    const std::vector<Case> cases = {
        {"level start of two items",
         [](auto& a) {
             a.TrackLevelStart(Data{"3", "40"});
         },
         {"level_start|level:integer=3|score:integer=40"}},
        {"level up with a pair",
         [](auto& a) {
             a.TrackLevelComplete(Data{"3", "40", "mode", "hard"});
         },
         {"level_up|level:integer=3|score:integer=40|mode:text=hard"}},
        {"level start whose tail ends on a name still sends",
         [](auto& a) {
             // Two fixed items, one complete pair and a leftover name: the event is sent without
             // "b", and the message is logged as well.
             a.TrackLevelStart(Data{"3", "40", "a", "1", "b"});
         },
         {"level_start|level:integer=3|score:integer=40|a:text=1"},
         true},
        {"level start whose level is no integer",
         [](auto& a) {
             a.TrackLevelStart(Data{"three", "40"});
         },
         {},
         true},
        {"level fail with unreadable progress",
         [](auto& a) {
             // Unreadable progress turns into 0.0 and is not treated as malformed, in contrast to
             // the unreadable level above.
             a.TrackLevelFail(Data{"3", "half"});
         },
         {"level_end|level:integer=3|Progression:double=0.0"}},
        {"level progress",
         [](auto& a) {
             a.TrackLevelProgress(Data{"3", "0.25"});
         },
         {"Level_Progression|level_id:integer=3|progression:double=0.25"}},
        {"custom event by id alone",
         [](auto& a) { a.TrackCustomEvent(Data{"level_passed_custom"}); },
         {"level_passed_custom"}},
        {"custom event with a name without value",
         [](auto& a) {
             // One item after the id cannot form a pair, so the whole event is withheld.
             a.TrackCustomEvent(Data{"id", "name"});
         },
         {},
         true},
        {"purchase response leaves the receipt out",
         [](auto& a) {
             // "receipt-1" must not show up in the expected text below; the other six items do.
             a.TrackIAPResponse(Data{"receipt-1", "USD", "4.99", "gold", "quendle.gold_1", "shop", "True"});
         },
         {"IAP_Response|currency:text=USD|amount:text=4.99|product_type:text=gold|product_id:text=quendle."
          "gold_1|"
          "cart_type:text=shop|status:text=True"}},
        {"earned currency",
         [](auto& a) { a.TrackResourceProgression(25); },
         {"earn_virtual_currency|virtual_currency_name:text=Cash|quantity:integer=25|source:text="
          "Progression"}},
        {"paid impression",
         [](auto& a) {
             a.TrackCustomAdImpression({"Net", AdFormat::Rewarded, "unit", "place", 0.02, "USD", {}});
         },
         {"custom_ad_impression|ad_platform:text=AppLovin|ad_source:text=Net|ad_unit_name:text=unit|ad_"
          "format:text=place|"
          "value:double=0.02|currency:text=USD"}},
        {"rewarded impression",
         [](auto& a) { a.TrackRewardedAdImpression("skip", "Net", "place", 0.015, "unit"); },
         {"Ad_Rewarded_Impression|reward_type:text=skip|ad_network:text=Net|placement_id:text=place|revenue:"
          "double=0.015|"
          "ad_unit_id:text=unit"}},
        {"sound off",
         [](auto& a) { a.TrackSettingsSoundClick(Data{"False"}); },
         {"Settings_Sound_Off_Click"}},
        {"sound unreadable", [](auto& a) { a.TrackSettingsSoundClick(Data{"off"}); }, {}, true},
        {"rewarded timeout",
         [](auto& a) { a.TrackAdRequestTimeout(AdType::Rewarded); },
         {"Ad_Rewarded_Request_Timeout"}},
        {"timeout of no ad type", [](auto& a) { a.TrackAdRequestTimeout(static_cast<AdType>(5)); }, {}},
        {"fake native result",
         [](auto& a) { a.TrackFakeNativeConsentPopupResult(Data{"True"}); },
         {"Fake_Native_Popup_Result|fake_native_popup_result:text=True"}},
    };
    for (const Case& c : cases) {
        const std::size_t from = service->Record().Calls().size();
        // All cases share one adaptor and one log, so the log is emptied here and the record's
        // size noted above; otherwise an earlier case's message or events would count for this
        // one.
        log.Clear();
        c.hook(*adaptor);
        EXPECT_EQ(Logged(from), c.logged) << c.name;
        EXPECT_EQ(log.Contains(Malformed), c.malformed) << c.name;
    }
}

TEST_F(FirebaseAnalyticsAdaptorTest, EventsBeforeActivationAreHeldAndClearedInOrderBeforeLaterOnes) {
    adaptor->TrackCustomEvent({"first"});
    adaptor->TrackLevelStart({"1", "0"});
    EXPECT_TRUE(Logged(0).empty());
    adaptor->Activate();
    adaptor->TrackCustomEvent({"after"});
    // Activation has not released the two held events, so only the new one has reached the
    // service.
    EXPECT_EQ(Logged(0), std::vector<std::string>{"after"});
    adaptor->ClearQueue();
    // The second call shows that released events are not sent twice.
    adaptor->ClearQueue();
    EXPECT_EQ(Logged(0),
              (std::vector<std::string>{"after", "first", "level_start|level:integer=1|score:integer=0"}));
}

TEST_F(FirebaseAnalyticsAdaptorTest,
       TheUserIdReachesTheServiceAtOnceAndTheCrashReporterOnTheMainThreadUnlogged) {
    // The crash reporter's state is shared by the whole process, so the id is emptied first to
    // make the later comparison independent of other tests.
    engine::CrashLog::Current().SetUserId("");
    adaptor->SetUserId("player-4711");
    EXPECT_EQ(service->Record().Calls().back()["call"], "SetUserId");
    EXPECT_EQ(engine::CrashLog::Current().UserId(), "");
    // An assertion that ends the test, because calling front() on an empty vector would be
    // undefined.
    ASSERT_EQ(mainThread.size(), 1u);
    mainThread.front()();
    EXPECT_EQ(engine::CrashLog::Current().UserId(), "player-4711");
    EXPECT_FALSE(log.Contains("player-4711"));
    engine::CrashLog::Current().SetUserId("");
}

}  // namespace
}  // namespace norvo
