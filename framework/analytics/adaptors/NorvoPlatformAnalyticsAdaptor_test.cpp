#include "framework/analytics/adaptors/NorvoPlatformAnalyticsAdaptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"

namespace norvo {
namespace {

// Looked for in the captured log, so rewording the adaptor's message makes the malformed rows
// fail.
constexpr const char* Malformed =
    "[Norvo Platform Analytics Adaptor] Received eventData is not constructed properly.";

// What reached the platform layer: "Name" or "Name|key=value|key=value".
class NorvoPlatformAnalyticsAdaptorTest : public ::testing::Test {
protected:
    // Activated up front, so a row's event can be checked straight after its hook is called.
    NorvoPlatformAnalyticsAdaptorTest() { adaptor.Activate(); }

    std::vector<std::string> sent;
    // The sender writes to sent, which is declared before the adaptor and therefore is built
    // earlier and destroyed later than it.
    NorvoPlatformAnalyticsAdaptor adaptor{
        "NorvoPlatformAnalyticsAdaptor", nullptr,
        [this](const std::string& eventId, platform_clients::OrderedStringMap map) {
            std::string line = eventId;
            // Pairs are appended in the map's own order, which makes the comparison sensitive to
            // key order: level=3 then score=40 gives "Level_Start|level=3|score=40", and the
            // reverse would not match.
            for (const auto& [key, value] : map) {
                line += "|" + key + "=" + value;
            }
            sent.push_back(line);
        }};
    engine::LogCapture log;
};

TEST_F(NorvoPlatformAnalyticsAdaptorTest, EachHookSendsTheBackendsNameAndKeysOrLogsAPayloadItCannotRead) {
    struct Case {
        const char* name;
        std::function<void(NorvoPlatformAnalyticsAdaptor&)> hook;
        std::vector<std::string> sent;
        // Rows that leave this out also assert that the message is absent, so a valid payload that
        // logs it fails.
        bool malformed = false;
    };
    using Data = AnalyticsEventData;
    // An empty sent list means that nothing may go out. Most such rows expect the malformed
    // message as well, but the timeout for an ad type outside the handled ones expects silence in
    // the log too.
    const std::vector<Case> cases = {
        {"level start of two items",
         [](auto& a) {
             a.TrackLevelStart(Data{"3", "40"});
         },
         {"Level_Start|level=3|score=40"}},
        {"level start with a pair",
         [](auto& a) {
             // Items after the two fixed ones are read as name and value pairs, here adding
             // mode=hard behind the fixed keys.
             a.TrackLevelStart(Data{"3", "40", "mode", "hard"});
         },
         {"Level_Start|level=3|score=40|mode=hard"}},
        {"level start whose tail ends on a name",
         [](auto& a) {
             // Three items leave "mode" without a value, and the whole event is dropped rather
             // than sent with the two fixed keys alone.
             a.TrackLevelStart(Data{"3", "40", "mode"});
         },
         {},
         true},
        {"level start naming a fixed key",
         [](auto& a) {
             // The pair would give level a second value beside the fixed 3, so the payload is
             // refused instead of one value winning.
             a.TrackLevelStart(Data{"3", "40", "level", "9"});
         },
         {},
         true},
        {"level start too short", [](auto& a) { a.TrackLevelStart(Data{"3"}); }, {}, true},
        {"level fail",
         [](auto& a) {
             a.TrackLevelFail(Data{"3", "0.5"});
         },
         {"Level_Failed|level=3|progression=0.5"}},
        {"level resumed",
         [](auto& a) {
             // The first item goes out as level_id here, while level start and level fail call it
             // level.
             a.TrackLevelResumed(Data{"3", "0.5", "GameCoin"});
         },
         {"Level_Resumed|level_id=3|progression=0.5|resume_source=GameCoin"}},
        {"custom event by id alone",
         [](auto& a) { a.TrackCustomEvent(Data{"level_passed_custom"}); },
         {"level_passed_custom"}},
        {"custom event with a name without value",
         [](auto& a) {
             a.TrackCustomEvent(Data{"id", "name"});
         },
         {},
         true},
        {"custom event naming a parameter twice",
         [](auto& a) {
             // The tail is complete, two names with two values, yet the repeated "a" alone is
             // enough to refuse it.
             a.TrackCustomEvent(Data{"id", "a", "1", "a", "2"});
         },
         {},
         true},
        {"external event",
         [](auto& a) {
             a.TrackExternalEvent(Data{"ext", "k", "v"});
         },
         {"ext|k=v"}},
        {"purchase request",
         [](auto& a) {
             a.TrackIAPRequested(Data{"USD", "4.99", "gold", "quendle.gold_1", "shop"});
         },
         {"IAP_Requested|currencyCode=USD|amount=4.99|product_type=gold|product_id=quendle.gold_1|cart_type="
          "shop"}},
        {"purchase response",
         [](auto& a) {
             // The receipt comes first and moves the shared items one place along compared with
             // the request. The currency key also differs: currency here, currencyCode there.
             a.TrackIAPResponse(Data{"receipt-1", "USD", "4.99", "gold", "quendle.gold_1", "shop", "True"});
         },
         {"IAP_Response|receipt=receipt-1|currency=USD|amount=4.99|product_type=gold|product_id=quendle.gold_"
          "1|"
          "cart_type=shop|status=True"}},
        {"purchase response too short",
         [](auto& a) {
             a.TrackIAPResponse(Data{"receipt-1", "USD"});
         },
         {},
         true},
        {"vibration off",
         [](auto& a) { a.TrackSettingsVibrationClick(Data{"False"}); },
         {"Settings_Vibration_Off_Click"}},
        {"vibration on in lower case",
         [](auto& a) { a.TrackSettingsVibrationClick(Data{"true"}); },
         {"Settings_Vibration_On_Click"}},
        {"vibration unreadable", [](auto& a) { a.TrackSettingsVibrationClick(Data{"yes"}); }, {}, true},
        {"sound on", [](auto& a) { a.TrackSettingsSoundClick(Data{"True"}); }, {"Settings_Sound_On_Click"}},
        {"rewarded impression",
         [](auto& a) { a.TrackRewardedAdImpression("skip", "Net", "place", 0.0150, "unit"); },
         {"Ad_Rewarded_Impression|reward_type=skip|ad_network=Net|placement_id=place|revenue=0.015|ad_unit_"
          "id=unit"}},
        {"interstitial requested",
         [](auto& a) { a.TrackInterstitialAdRequested("menu", "unit", "kw"); },
         {"Ad_Interstitial_Requested|ad_context=menu|ad_unit_id=unit|keywords=kw"}},
        {"banner timeout",
         [](auto& a) { a.TrackAdRequestTimeout(AdType::Banner); },
         {"Ad_Banner_Request_Timeout"}},
        {"interstitial timeout",
         [](auto& a) { a.TrackAdRequestTimeout(AdType::Interstitial); },
         {"Ad_Interstitial_Request_Timeout"}},
        {"timeout of no ad type", [](auto& a) { a.TrackAdRequestTimeout(static_cast<AdType>(3)); }, {}},
        {"consent change",
         [](auto& a) {
             // Booleans and the applicability are expected as capitalized words, True and False.
             a.TrackConsentStatusChange(ConsentChangeReason::UserInitiated, ConsentApplicability::True, true,
                                        false);
         },
         {"Consent_Status_Change|reason=UserInitiated|applicability=True|analytics_consent=True|ad_consent="
          "False"}},
        {"session state",
         [](auto& a) {
             // The digits show the reordering: the last item, 7, is sent as session_no directly
             // after the session id, and items 1 to 6 follow in payload order.
             a.TrackSessionStateUpdate(Data{"s", "1", "2", "3", "4", "5", "6", "7"});
         },
         {"Session_State_Card_Update|session_id=s|session_no=7|start_time=1|end_time=2|online_duration=3|"
          "offline_duration=4|inactive_duration=5|total_duration=6"}},
        {"model result",
         [](auto& a) {
             // The model's extra parameters follow the probability under their own names.
             a.TrackHardcoreUserModel("0.5", {{"ScoreUpto", "3"}});
         },
         {"Hardcore_User_Model_Result|probability=0.5|ScoreUpto=3"}},
        {"resource", [](auto& a) { a.TrackResourceAd(25); }, {"Resource_Ad|Cash=25"}},
    };
    for (const Case& c : cases) {
        // One adaptor serves all rows, so without these two resets an earlier row's event or
        // message would count against the next one.
        sent.clear();
        log.Clear();
        c.hook(adaptor);
        // The row's name is attached to the failure text, since every row fails at the same two
        // lines.
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(log.Contains(Malformed), c.malformed) << c.name;
    }
}

// Uses no fixture, because the fixture's constructor activates its adaptor and would leave nothing
// to queue.
TEST(NorvoPlatformAnalyticsAdaptorQueueTest, EventsBeforeActivationGoOutInOrderBeforeLaterOnes) {
    std::vector<std::string> sent;
    NorvoPlatformAnalyticsAdaptor adaptor("NorvoPlatformAnalyticsAdaptor", nullptr,
                                          [&](const std::string& eventId, auto) { sent.push_back(eventId); });
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        adaptor.TrackCustomEvent({"event_" + std::to_string(i)});
        expected.push_back("event_" + std::to_string(i));
    }
    // Checked before Activate, so an adaptor that sends at once fails here even if its final order
    // is right.
    EXPECT_TRUE(sent.empty());
    adaptor.Activate();
    // The result is compared only after both calls, so the test does not pin down which of them
    // lets the queued events out.
    adaptor.ClearQueue();
    adaptor.TrackCustomEvent({"later"});
    expected.push_back("later");
    // Eleven entries are expected: event_0 to event_9, then "later". A lost, repeated or overtaken
    // event breaks the equality.
    EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace norvo
