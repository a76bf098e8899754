/*
 * Drives the analytics module through the framework's managers and checks what comes out at the
 * two adaptors, First and Second. A test raises a game, UI, ad, consent or remote-config event,
 * then reads two records: `sent`, the hook calls the adaptors received as text, and `log`, the
 * captured log lines. Both records keep growing while a test runs, so a loop over many events
 * clears `sent` and notes the log's length before raising the next one. The tests cover the routes
 * that must arrive, the events that must not, payloads that cannot be read, and an adaptor that
 * fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "framework/analytics/AnalyticsFixture.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IUIManager.h"

namespace norvo {
namespace {

using engine::LogType;

// One row of the routing table: what to raise, what the adaptors should receive and what the log
// should say. The `event` text labels failures, but the loop also compares it with "34", "37",
// "43" and "47" to pick a looser check, so relabelling one of those rows changes how strictly it
// is tested.
struct Route {
    std::string event;
    // Held as a callable so that the event is raised inside the loop, after `sent` is cleared and
    // the log position is noted, and not while the table is being built.
    std::function<void()> raise;
    // The hook and its arguments as every adaptor gets it; empty when no adaptor is called.
    std::string hook;
    // Compared only when `line` is not empty; in a row without a line the value given here has no
    // effect.
    LogType kind;
    // The operation's one log line; empty when it writes none.
    std::string line;
};

// Gives the tests short ways to raise events and to read the part of the log that one event
// produced. GoogleTest builds a new fixture object for each test, so every test goes through the
// start-up in the constructor.
class AnalyticsRoutingTest : public testing::AnalyticsFixture {
protected:
    // The framework must be running before any helper below is used, as they reach the managers
    // through Host(). The checks are EXPECT and not ASSERT because a fatal assertion returns from
    // the function, which a constructor does not allow.
    AnalyticsRoutingTest() {
        StartFramework();
        EXPECT_TRUE(Analytics().IsReadyToTrack());
        EXPECT_TRUE(adaptors.at("First")->IsAdaptorReady());
        EXPECT_TRUE(adaptors.at("Second")->IsAdaptorReady());
    }

    // Static, so the table's lambdas can call it without capturing the fixture. It always passes a
    // payload; raising an event with none goes straight to the other DispatchGameEvent overload,
    // as the malformed-payload test does.
    static void Game(GameEventType type, const GameEventData& data) {
        Host().GameEventManager()->DispatchGameEvent(type, data);
    }
    // The UI counterpart of Game, going through the UI manager, whose event numbers are separate
    // from the game events'.
    static void UI(UIEventType type, const UIEventData& data) {
        Host().UIManager()->DispatchUIEvent(type, data);
    }
    static IAdManager& Ads() { return *Host().AdManager(); }

    // The log lines written since `from` that hold the fragment.
    std::vector<engine::LogCapture::Line> LinesSince(std::size_t from, const std::string& fragment) const {
        // Works by position: `from` is the line count taken before the event, so with 10 lines
        // already logged the scan starts at index 10. If nothing was added the loop does not run
        // and the result is empty.
        std::vector<engine::LogCapture::Line> picked;
        const auto lines = log.Lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            // Matches the fragment anywhere in the message, not just at its start, and is
            // case-sensitive.
            if (lines[i].message.find(fragment) != std::string::npos) {
                picked.push_back(lines[i]);
            }
        }
        return picked;
    }
};

TEST_F(AnalyticsRoutingTest, EveryRouteCallsItsHookOnEveryAdaptorInOrderWithItsLogLine) {
    // Read before the table is built because row 56 puts this text into its expected hook. The row
    // passes only if the configuration is still the same when the fetched event is raised.
    const std::string json = Host().ABTestingManager()->GetRemoteConfigJSON();
    // Captured by the "unbound" rows at the end of the table, which call the manager directly
    // instead of raising an event.
    AnalyticsManager& analytics = Analytics();
    // Rows run top to bottom against one running framework, so state left by one row is still
    // there for the next. Expected texts are compared exactly, including trailing spaces and
    // missing separators, so a change to a log format has to be made here too.
    const std::vector<Route> routes{
        {"1 hardcore model",
         [] {
             // After the first item the payload is read as name and value pairs. They are given as
             // b=1, a=2 and expected as a=2|b=1, so the features come out ordered by name and not
             // by arrival.
             Game(GameEventType::OnHardcoreUserModelRan, {"0.7", "b", "1", "a", "2"});
         },
         "TrackHardcoreUserModel(0.7|a=2|b=1)", LogType::Log, ""},
        {"1 model of one item", [] { Game(GameEventType::OnHardcoreUserModelRan, {"0.7"}); },
         "TrackHardcoreUserModel(0.7)", LogType::Log, ""},
        {"2 model with a trailing name",
         [] {
             // A last name with no value is dropped and the rest is kept: "b" has no partner here,
             // so only a=x arrives.
             Game(GameEventType::OnHighValueUserModelRan, {"0.2", "a", "x", "b"});
         },
         "TrackHighValueUserModel(0.2|a=x)", LogType::Log, ""},
        {"2 model naming a feature twice",
         [] {
             // When a name is repeated the later value wins: a=x is replaced by a=y, and the
             // feature is reported once.
             Game(GameEventType::OnHighValueUserModelRan, {"0.2", "a", "x", "a", "y"});
         },
         "TrackHighValueUserModel(0.2|a=y)", LogType::Log, ""},
        {"3",
         [] {
             Game(GameEventType::OnAdChurnFeaturesReadyToSend, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"});
         },
         "TrackAdChurnModel(0.1|0.2|0.3|0.4|0.5|0.6)", LogType::Log, ""},
        {"4",
         [] {
             Game(GameEventType::OnAdChurnerSegmentAssignmentReady, {"True", "False", "0.3", "0.4"});
         },
         "TrackAdChurnSegments(True|False|0.3|0.4)", LogType::Log, ""},
        {"5",
         [] {
             Game(GameEventType::OnLevelStarted, {"12", "340", "k", "v"});
         },
         "TrackLevelStart(12|340|k|v)", LogType::Log, "[TRACK] TrackLevelStart: level=12 segment=340"},
        {"6",
         [] {
             // The hook gets the item untouched, spaces and plus sign included, while the log line
             // shows the parsed number. " +350 " therefore appears as " +350 " in the hook and as
             // 350 in the log.
             Game(GameEventType::OnLevelPassed, {"12", " +350 "});
         },
         "TrackLevelComplete(12| +350 )", LogType::Log,
         "[TRACK] TrackLevelComplete: level=12 total coins=350"},
        {"7",
         [] {
             // The same split between raw and parsed text for a fraction: the hook keeps "0.250"
             // and the log prints 0.25.
             Game(GameEventType::OnLevelFailed, {"12", "0.250"});
         },
         "TrackLevelFail(12|0.250)", LogType::Log, "[TRACK] TrackLevelFail: level=12 segment=0.25"},
        {"8",
         [] {
             // This row and the next two expect a Warning, unlike the other rows, which give Log.
             // The line names just the first item, though the hook gets the whole payload.
             Game(GameEventType::OnCustomTrackingEvent, {"my_event", "a", "1"});
         },
         "TrackCustomEvent(my_event|a|1)", LogType::Warning, "[TRACK] TrackCustomEvent: eventID=my_event"},
        {"9",
         [] {
             Game(GameEventType::OnTriggerTrackLevelProgress, {"12", "0.5"});
         },
         "TrackLevelProgress(12|0.5)", LogType::Warning, "[TRACK] TrackLevelProgress: eventID=12"},
        {"10",
         [] {
             Game(GameEventType::OnLevelResumed, {"12", "0.5", "Ad"});
         },
         "TrackLevelResumed(12|0.5|Ad)", LogType::Warning, "[TRACK] TrackLevelResumed: eventID=12"},
        {"11",
         [] {
             // All eight items reach the hook, but the log line stops at the seventh, so the
             // trailing 3 shows up only in the hook text.
             Game(GameEventType::OnSessionStateUpdate, {"5", "100", "200", "50", "20", "30", "100", "3"});
         },
         "TrackSessionStateUpdate(5|100|200|50|20|30|100|3)", LogType::Log,
         "[TRACK] "
         "TrackSessionStateUpdate:sessionId=5:sessionStartTime=100:sessionEndTime=200:sessionOnlineDuration="
         "50"
         ":sessionOfflineDuration=20:sessionInactiveDuration=30:sessionTotalDuration=100"},
        {"12",
         [] {
             Game(GameEventType::OnLevelStateUpdate,
                  {"7", "2", "100", "200", "Success", "50", "20", "30", "100"});
         },
         "TrackLevelStateUpdate(7|2|100|200|Success|50|20|30|100)", LogType::Log,
         "[TRACK] "
         "TrackLevelStateUpdate:levelId=7:attempNo=2:levelStartTime=100:levelEndTime=200:levelStatus=Success"
         ":levelOnlineDuration=50:levelOfflineDuration=20:levelInactiveDuration=30:levelTotalDuration=100"},
        {"13",
         [] {
             Game(GameEventType::OnIAPRequest, {"USD", "1.99", "gold", "quendle.gold1", "store"});
         },
         "TrackIAPRequested(USD|1.99|gold|quendle.gold1|store)", LogType::Log,
         "[TRACK] IAP_Request: currencyCode=USD amount=1.99 item_type=gold item_id=quendle.gold1 "
         "cart_type=store"},
        {"14",
         [] {
             Game(GameEventType::OnIAPResponse,
                  {"receipt-1", "USD", "1.99", "gold", "quendle.gold1", "store", "True"});
         },
         "TrackIAPResponse(receipt-1|USD|1.99|gold|quendle.gold1|store|True)", LogType::Log,
         "[TRACK] IAP_Response: currencyCode=USD amount=1.99 product_type=gold product_id=quendle.gold1 "
         "cart_type=store"
         " statusTrue"},
        {"15",
         [] {
             Game(GameEventType::OnSubscriptionRequest, {"USD", "4.99", "weekly", "quendle.week"});
         },
         "TrackSubscriptionRequested(USD|4.99|weekly|quendle.week)", LogType::Log,
         "[TRACK] Subscription_Request: currencyCode=USD amount=4.99 product_type=weekly "
         "product_idquendle.week"},
        {"16",
         [] {
             Game(GameEventType::OnSubscriptionResponse,
                  {"receipt-2", "USD", "4.99", "weekly", "quendle.week", "True"});
         },
         "TrackSubscriptionResponse(receipt-2|USD|4.99|weekly|quendle.week|True)", LogType::Log,
         "[TRACK] Subscription_Response: currencyCode=USD amount=4.99 product_type=weekly "
         "product_id=quendle.week"
         " statusTrue"},
        {"17",
         [] {
             Game(GameEventType::IDFAResponse, {"advertising-1", "True", ""});
         },
         "TrackIDFAResponse(advertising-1|True|)", LogType::Log,
         "[TRACK] IDFA_Response: trackingEnabled=True error:"},
        {"18",
         [] {
             // The log line carries the first three items; "True" and "4" are visible only to the
             // adaptors.
             Game(GameEventType::OnSessionStart, {"2.0.1", "55", "1000", "True", "4"});
         },
         "TrackSessionStart(2.0.1|55|1000|True|4)", LogType::Log,
         "[TRACK] TrackSessionStart | SDK Version:2.0.1 | Session ID:55 | Session Start Time: 1000"},
        {"19",
         [] {
             Game(GameEventType::OnSessionEnd, {"2.0.1", "55", "2000", "1000", "4"});
         },
         "TrackSessionEnd(2.0.1|55|2000|1000|4)", LogType::Log,
         "[TRACK] TrackSessionEnd | SDK Version:2.0.1 | Session ID:55 | Session End Time: 2000 | Session "
         "Duration: 1000"},
        {"20",
         [] {
             Game(GameEventType::OnSessionPause, {"2.0.1", "55", "2500", "1500", "4"});
         },
         "TrackSessionPause(2.0.1|55|2500|1500|4)", LogType::Log,
         "[TRACK] TrackSessionPause | SDK Version:2.0.1 | Session ID:55 | Session Pause Time: 2500 | Session "
         "Duration:"
         " 1500"},
        {"21",
         [] {
             Game(GameEventType::OnSessionContinue, {"2.0.1", "55", "3000", "1000", "False", "4"});
         },
         "TrackSessionContinue(2.0.1|55|3000|1000|False|4)", LogType::Log,
         "[TRACK] TrackSessionContinue | SDK Version:2.0.1 | Session ID:55 | Session Continue Time: 3000 | "
         "Session"
         " Duration: 1000"},
        {"22",
         [] {
             Game(GameEventType::SignUp, {"1.2.3", "Pixel"});
         },
         "TrackSignUp(1.2.3|Pixel)", LogType::Log,
         "[TRACK] TrackSignUp | App Version:1.2.3 | Device Model:Pixel"},
        {"23",
         [] {
             // An event id followed by name and value pairs. The log joins each pair with a colon
             // and keeps the payload's order, so level_id:4 comes before multiplier:2.
             Game(GameEventType::OnExternalEventCallback,
                  {"GEM_Result_Screen_Closed", "level_id", "4", "multiplier", "2"});
         },
         "TrackExternalEvent(GEM_Result_Screen_Closed|level_id|4|multiplier|2)", LogType::Log,
         "[TRACK] Track External Event | eventId:GEM_Result_Screen_Closed | level_id:4 | multiplier:2"},
        {"24", [] { Game(GameEventType::OnNorvoConsentPopupOpened, {"2"}); },
         "TrackNorvoConsentPopupOpened(2)", LogType::Log,
         "[TRACK] Norvo_Consent_Popup_Opened: popupOpenCount=2"},
        {"25", [] { Game(GameEventType::OnNorvoConsentPopupResult, {"True"}); },
         "TrackNorvoConsentPopupResult(True)", LogType::Log,
         "[TRACK] Norvo_Consent_Popup_Result: norvoConsentResult=True"},
        {"26", [] { Game(GameEventType::OnATTPopupOpened, {}); }, "TrackATTPopupOpened()", LogType::Log,
         "[TRACK] ATT_Popup_Opened"},
        {"27", [] { Game(GameEventType::OnATTPopupResult, {"authorized"}); },
         "TrackATTPopupResult(authorized)", LogType::Log, "[TRACK] ATT_Popup_Result: attResult=authorized "},
        {"28", [] { Game(GameEventType::OnATTBypassed, {"bypassed"}); }, "TrackATTBypassResult(bypassed)",
         LogType::Log, "[TRACK] ATT_Bypass_Result: attResult=bypassed "},
        {"29", [] { UI(UIEventType::OnSoundButtonClicked, {"true"}); }, "TrackSettingsSoundClick(true)",
         LogType::Log, "[TRACK] TrackSettingsSoundClick: status=True"},
        {"30", [] { UI(UIEventType::OnVibrationButtonClicked, {"False"}); },
         "TrackSettingsVibrationClick(False)", LogType::Log,
         "[TRACK] TrackSettingsVibrationClick: status=False"},
        {"31", [] { UI(UIEventType::OnGDPRButtonClicked, {}); }, "TrackSettingsGDPRClick()", LogType::Log,
         "[TRACK] TrackSettingsGDPRClick"},
        {"32", [] { UI(UIEventType::OnConsentPopupOpened, {"UserInitiated"}); },
         "TrackConsentPopupOpen(UserInitiated)", LogType::Log,
         "[TRACK] TrackConsentPopupOpened | Open Reason: UserInitiated"},
        {"33",
         [] {
             // The missing optional is recorded as "-", and 0.5 is printed with six decimals as
             // 0.500000. The format and the final "exact" do not appear in the recorded hook.
             AdImpressionData data{"net", AdFormat::Rewarded, "r-unit", std::nullopt, 0.5, "USD", "exact"};
             Ads().DispatchImpressionDataEvent(data);
         },
         "TrackCustomAdImpression(net|r-unit|-|0.500000|USD)", LogType::Log, "[TRACK] Custom ad impression"},
        {"34", [] { Ads().CallbackRewardedAdTriggered("skip", "r-unit"); },
         "TrackRewardedAdTrigger(skip|r-unit)", LogType::Log, "[TRACK] TrackRewardedAdTrigger"},
        {"35", [] { Ads().CallbackRewardedAdImpression("skip", "net", "plc", 0.25, "r-unit", 3); },
         "TrackRewardedAdImpression(skip|net|plc|0.250000|r-unit)", LogType::Log,
         "[TRACK] TrackRewardedAdImpression"},
        {"36", [] { Ads().CallbackRewardedAdClicked("skip", "r-unit"); }, "TrackRewardedAdClick(skip|r-unit)",
         LogType::Log, "[TRACK] TrackRewardedAdClick"},
        {"37", [] { Ads().CallbackRewardedAdDismissed("skip", "r-unit"); },
         "TrackRewardedAdDismiss(skip|r-unit)", LogType::Log, "[TRACK] TrackRewardedAdDismiss"},
        {"38", [] { Ads().CallbackRewardedAdStatusChanged("r-unit", true); },
         "TrackRewardedAdStatusChanged(r-unit|True)", LogType::Log,
         "[TRACK] TrackRewardedAdStatusChanged:adUnitId:r-unit:status:True"},
        {"39", [] { Ads().CallbackRewardedAdRewarded("skip", "r-unit"); },
         "TrackRewardedAdReward(skip|r-unit)", LogType::Log, "[TRACK] TrackRewardedAdReward"},
        {"40", [] { Ads().CallbackRewardedAdRequested("r-unit", "kw"); },
         "TrackRewardedAdRequested(r-unit|kw)", LogType::Log, "[TRACK] TrackRewardedAdRequested"},
        {"41", [] { Ads().CallbackRewardedAdLoaded("r-unit"); }, "TrackRewardedAdLoaded(r-unit)",
         LogType::Log, "[TRACK] TrackRewardedAdLoaded"},
        {"42", [] { Ads().CallbackRewardedAdFailed("r-unit", "no fill"); },
         "TrackRewardedAdFailed(r-unit|no fill)", LogType::Log, "[TRACK] TrackRewardedAdFailed"},
        {"43", [] { Ads().CallbackInterstitialAdTriggered("Default", "i-unit"); },
         "TrackInterstitialAdTrigger(Default|i-unit)", LogType::Log, "[TRACK] TrackInterstitialAdTriggered"},
        {"44", [] { Ads().CallbackInterstitialAdRejected("Default", "i-unit", "cooldown"); },
         "TrackInterstitialAdRejected(Default|i-unit|cooldown)", LogType::Log,
         "[TRACK] TrackInterstitialAdRejected"},
        {"45", [] { Ads().CallbackInterstitialAdImpression("Default", "net", "plc", 0.125, "i-unit", 2); },
         "TrackInterstitialAdImpression(Default|net|plc|0.125000|i-unit)", LogType::Log,
         "[TRACK] TrackInterstitialAdImpression"},
        {"46", [] { Ads().CallbackInterstitialAdClicked("Default", "i-unit"); },
         "TrackInterstitialAdClick(Default|i-unit)", LogType::Log, "[TRACK] TrackInterstitialAdClick"},
        {"47", [] { Ads().CallbackInterstitialAdDismissed("Default", "i-unit"); },
         "TrackInterstitialAdDismiss(Default|i-unit)", LogType::Log, "[TRACK] TrackInterstitialAdDismiss"},
        {"48", [] { Ads().CallbackInterstitialAdRequested("Default", "i-unit", "kw"); },
         "TrackInterstitialAdRequested(Default|i-unit|kw)", LogType::Log,
         "[TRACK] TrackInterstitialAdRequested"},
        {"49", [] { Ads().CallbackInterstitialAdLoaded("Default", "i-unit"); },
         "TrackInterstitialAdLoaded(Default|i-unit)", LogType::Log, "[TRACK] TrackInterstitialAdLoaded"},
        {"50", [] { Ads().CallbackInterstitialAdFailed("Default", "i-unit", "timeout"); },
         "TrackInterstitialAdFailed(Default|i-unit|timeout)", LogType::Log,
         "[TRACK] TrackInterstitialAdFailed"},
        {"51", [] { Ads().CallbackBannerAdImpression("net", "plc", 0.1, "b-unit", 1); },
         "TrackBannerAdImpression(net|plc|0.100000|b-unit)", LogType::Log, "[TRACK] TrackBannerImpression"},
        {"52", [] { Ads().CallbackBannerAdRequested("b-unit", "kw"); }, "TrackBannerRequested(b-unit|kw)",
         LogType::Log, "[TRACK] TrackBannerRequested"},
        {"53", [] { Ads().CallbackBannerAdLoaded("b-unit"); }, "TrackBannerLoaded(b-unit)", LogType::Log,
         "[TRACK] TrackBannerLoaded"},
        {"54", [] { Ads().CallbackBannerAdFailed("b-unit", "no fill"); }, "TrackBannerFailed(b-unit|no fill)",
         LogType::Log, "[TRACK] TrackBannerFailed"},
        {"55 click that failed", [] { Ads().CallbackBannerAdClicked(false, "b-unit"); },
         "TrackBannerClick(b-unit)", LogType::Log, "[TRACK] TrackBannerClick"},
        {"56", [] { Host().ABTestingManager()->RemoteConfigsFetched().Invoke(); },
         "TrackRemoteConfigValues(" + json + ")", LogType::Log,
         "[REMOTE CONF] configs are fetched. Event will be fired."},
        {"57 forced",
         [] {
             // The hook text shows the reason and the applicability as numbers while the log shows
             // their names: Forced and True give 0|0. Reordering either enum would therefore
             // change what this row expects.
             Host().ConsentManager()->ConsentApplied().Invoke(ConsentChangeReason::Forced,
                                                              ConsentApplicability::True, true, false);
         },
         "TrackConsentStatusChange(0|0|True|False)", LogType::Log,
         "[TRACK] TrackConsentStatusChange | Reason: Forced | Applicability: True | Analytics Consent: True "
         "| Ad"
         " Consent: False"},
        {"57 auto",
         [] {
             // Auto with Unknown gives 1|2. The two consent flags are swapped compared with the
             // forced row, so mixing up analytics and ad consent would be noticed.
             Host().ConsentManager()->ConsentApplied().Invoke(ConsentChangeReason::Auto,
                                                              ConsentApplicability::Unknown, false, true);
         },
         "TrackConsentStatusChange(1|2|False|True)", LogType::Log,
         "[TRACK] TrackConsentStatusChange | Reason: Auto | Applicability: Unknown | Analytics Consent: "
         "False | Ad"
         " Consent: True"},
        {"57 user",
         [] {
             // UserInitiated with False gives 2|1, so the three hook-calling consent rows between
             // them cover the numbers 0, 1 and 2 for both enums.
             Host().ConsentManager()->ConsentApplied().Invoke(ConsentChangeReason::UserInitiated,
                                                              ConsentApplicability::False, true, true);
         },
         "TrackConsentStatusChange(2|1|True|True)", LogType::Log,
         "[TRACK] TrackConsentStatusChange | Reason: UserInitiated | Applicability: False | Analytics "
         "Consent: True |"
         " Ad Consent: True"},
        {"57 skip",
         [] {
             // The one row with a log line but no hook: a Skip reason must stop before the
             // adaptors, even with both consents granted.
             Host().ConsentManager()->ConsentApplied().Invoke(ConsentChangeReason::Skip,
                                                              ConsentApplicability::True, true, true);
         },
         "", LogType::Log, "[TRACK] Applying already collected consent, skipping analytics event."},
        {"unbound progression", [&analytics] { analytics.TrackResourceProgression(5); },
         "TrackResourceProgression(5)", LogType::Log, "[TRACK] TrackResourceProgression: amount=5"},
        {"unbound ad", [&analytics] { analytics.TrackResourceAd(-2); }, "TrackResourceAd(-2)", LogType::Log,
         "[TRACK] TracResourceAd: amount=-2"},
        {"unbound timeout", [&analytics] { analytics.TrackAdRequestTimeout({"Interstitial"}); },
         "TrackAdRequestTimeout(2)", LogType::Log, ""},
        {"unbound fake opened", [&analytics] { analytics.TrackFakeNativeConsentPopupOpened({}); },
         "TrackFakeNativeConsentPopupOpened()", LogType::Log, "[TRACK] Fake_Popup_Opened"},
        {"unbound fake result",
         [&analytics] {
             // Both items go to the hook, but the log line reports just the first, "yes".
             analytics.TrackFakeNativeConsentPopupResult({"yes", "x"});
         },
         "TrackFakeNativeConsentPopupResult(yes|x)", LogType::Log,
         "[TRACK] Fake_Popup_Result: attResult=yes "},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE("route " + route.event);
        // Without this, calls made by earlier rows would be compared with this row's expectation.
        sent.clear();
        // The log is marked here and not cleared, because the search after the loop has to see the
        // lines of all rows.
        const std::size_t from = log.Lines().size();
        route.raise();
        // One call per adaptor with First ahead of Second, so the comparison checks the order as
        // well as the arguments. A row with an empty hook expects no call at all.
        const std::vector<std::string> expected =
            route.hook.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{"First " + route.hook, "Second " + route.hook};
        // A full-screen ad's trigger and dismiss go on with the session bookkeeping after the hook.
        const std::vector<std::string> first(sent.begin(),
                                             sent.begin() + std::min(sent.size(), expected.size()));
        // The copied prefix is cut at the shorter of the two lengths, so a missing call shows as a
        // mismatch here instead of running past the end of `sent`.
        EXPECT_EQ(first, expected);
        // These labels are the trigger and dismiss rows of the rewarded and interstitial ads.
        // Further calls and further log lines are accepted for them, but the expected hook calls
        // must still come first.
        const bool fullScreen =
            route.event == "34" || route.event == "37" || route.event == "43" || route.event == "47";
        if (!fullScreen) {
            // Together with the prefix check this means `sent` equals the expectation exactly,
            // with no extra call.
            EXPECT_EQ(sent.size(), expected.size());
        }
        // Collects both kinds of line in a lambda that runs at once. The "[TRACK]" lines are
        // placed first whatever their order in the log, so front() is a remote-config line only
        // when the row wrote no "[TRACK]" line.
        const auto tracked = [&] {
            auto lines = LinesSince(from, "[TRACK]");
            const auto remote = LinesSince(from, "[REMOTE CONF]");
            lines.insert(lines.end(), remote.begin(), remote.end());
            return lines;
        }();
        if (route.line.empty()) {
            // The streamed message is evaluated only if the check fails, so front() is not called
            // on an empty vector.
            EXPECT_TRUE(tracked.empty()) << tracked.front().message;
        } else {
            // Fatal because the next two checks read front(), which needs at least one line. A
            // failure here ends the whole test, so later rows are not run.
            ASSERT_FALSE(tracked.empty());
            EXPECT_EQ(tracked.front().message, route.line);
            EXPECT_EQ(tracked.front().type, route.kind);
        }
        EXPECT_TRUE(LinesSince(from, "[TRACK] ").size() <= 1 || fullScreen);
    }
    // Receipts and the advertising id reach the adaptors but no log line.
    for (const char* secret : {"receipt-1", "receipt-2", "advertising-1"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(AnalyticsRoutingTest, EventsThatAreNotSubscribedReachNoAdaptor) {
    sent.clear();
    // Ten items are more than any row of the routing table passes, so an event is not kept from
    // the adaptors here merely by having too few items.
    const GameEventData payload{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Events are listed by number, so inserting or moving an enumerator in GameEventType changes
    // which events are raised and this list must be updated with it.
    for (const int value : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 24, 28}) {
        Game(static_cast<GameEventType>(value), payload);
    }
    // Runs up to UIEventTypeCount, so a new UI event is included as soon as the count covers it.
    // One that gets a hook must be added to the exclusions below, which also depend on the enum's
    // numbering.
    for (int value = 0; value < UIEventTypeCount; ++value) {
        if (value != 2 && value != 3 && value != 4 && value != 15) {
            UI(static_cast<UIEventType>(value), payload);
        }
    }
    Ads().CallbackRewardedAdExpired("r-unit");
    Ads().CallbackRewardedAdFinished("skip", "r-unit");
    Ads().CallbackInterstitialAdExpired("Default", "i-unit");
    Ads().CallbackInterstitialAdFinished("Default", "i-unit");
    Ads().CallbackBannerVisibilityChanged(true);
    Ads().DispatchAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet, {"id"});
    // `sent` is not cleared between the events above, so this single check covers them all, and a
    // failure prints the stray calls.
    EXPECT_EQ(sent, std::vector<std::string>{});
}

// Each case is one error line naming the event; no adaptor gets it, the raiser goes on and a
// listener registered after the analytics module still gets the event.
TEST_F(AnalyticsRoutingTest, AMalformedPayloadReachesNoAdaptorAndHarmsNeitherTheRaiserNorLaterListeners) {
    // The variant lets one list hold game and UI events; index 0 is a game event and index 1 a UI
    // event. `withData` matters only for game events, where false raises the event with no payload
    // at all, which is different from an empty one.
    struct Case {
        std::variant<GameEventType, UIEventType> type;
        std::vector<std::string> data;
        bool withData = true;
    };
    using G = GameEventType;
    using U = UIEventType;
    // The payloads are either too short or hold text that cannot be read as the needed type: "2.5"
    // is no whole number of coins and 99999999999 is beyond the 32-bit limit of 2147483647. An
    // external event with an unpaired name, as in id, a, 1, b, is refused outright, whereas the
    // user models drop such a name and go on.
    const std::vector<Case> cases{
        {G::OnLevelStarted, {"12"}},
        {G::OnLevelStarted, {"twelve", "1"}},
        {G::OnLevelStarted, {}, false},
        {G::OnLevelPassed, {"12", "2.5"}},
        {G::OnLevelPassed, {"99999999999", "1"}},
        {G::OnLevelFailed, {"12", "half"}},
        {G::OnLevelFailed, {"12"}},
        {G::OnCustomTrackingEvent, {}},
        {G::OnSessionStart, {"2.0.1", "55", "1000", "True"}},
        {G::OnSessionContinue, {"2.0.1", "55", "3000", "1000", "False"}},
        {G::OnSessionStateUpdate, {"5", "100", "200", "50", "20", "30"}},
        {G::OnLevelStateUpdate, {"7", "2", "100", "200", "Success", "50", "20", "30"}},
        {G::OnIAPResponse, {"receipt", "USD", "1.99", "gold", "id", "store"}},
        {G::OnSubscriptionResponse, {"receipt", "USD"}},
        {G::IDFAResponse, {"advertising", "True"}},
        {G::SignUp, {"1.2.3"}},
        {G::OnExternalEventCallback, {"GEM_Result_Screen_Closed", "level_id"}},
        {G::OnExternalEventCallback, {"id", "a", "1", "b"}},
        {G::OnAdChurnFeaturesReadyToSend, {"0.1", "0.2", "0.3", "0.4", "0.5"}},
        {G::OnAdChurnerSegmentAssignmentReady, {"True"}},
        {G::OnHardcoreUserModelRan, {}},
        {G::OnATTPopupResult, {}},
        {U::OnSoundButtonClicked, {"yes"}},
        {U::OnVibrationButtonClicked, {}},
        {U::OnConsentPopupOpened, {}},
    };
    // The listeners after the module, one per event, count what reaches them.
    std::map<std::string, int> later;
    // Must give the same name the module writes in its error line, since that line is searched for
    // by it: the enumerator's text for a game event, "UI event " and the number for a UI event.
    const auto nameOf = [](const Case& c) {
        return c.type.index() == 0 ? std::string(ToString(std::get<G>(c.type)))
                                   : "UI event " + std::to_string(static_cast<int>(std::get<U>(c.type)));
    };
    for (const Case& c : cases) {
        const std::string name = nameOf(c);
        // emplace reports false for a name already present, so an event with several cases, such
        // as OnLevelStarted with three, gets one listener. A second one would raise the count by
        // two per event.
        if (later.emplace(name, 0).second) {
            // The listener keeps this reference while more names are added; std::map leaves
            // references to its elements valid on insertion.
            int& count = later[name];
            if (c.type.index() == 0) {
                Host().GameEventManager()->SubscribeGameEvent(std::get<G>(c.type),
                                                              [&count](const GameEventData*) { ++count; });
            } else {
                Host().UIManager()->SubscribeUIEvent(
                    std::get<U>(c.type), {engine::HandlerKey{}, [&count](const UIEventData&) { ++count; }});
            }
        }
    }
    for (const Case& c : cases) {
        const std::string name = nameOf(c);
        SCOPED_TRACE(name + " with " + std::to_string(c.data.size()) + " item(s)");
        // Counts carry over between cases of the same event, so the check compares with the value
        // just before this raise and not with zero.
        const int before = later[name];
        sent.clear();
        const std::size_t from = log.Lines().size();
        // Shows that an unreadable payload does not surface as an exception at the place that
        // raised the event.
        EXPECT_NO_THROW({
            if (c.type.index() == 1) {
                UI(std::get<U>(c.type), c.data);
            } else if (c.withData) {
                Game(std::get<G>(c.type), c.data);
            } else {
                Host().GameEventManager()->DispatchGameEvent(std::get<G>(c.type));
            }
        });
        EXPECT_EQ(sent, std::vector<std::string>{});
        // Exactly one more: the listener registered after the module was reached, and reached
        // once.
        EXPECT_EQ(later[name], before + 1);
        // Matches up to the colon and space only, so the wording of the reason that follows is
        // left open.
        const auto errors = LinesSince(from, "[TRACK] " + name + " is not tracked: ");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front().type, LogType::Error);
        // The usual success lines start with "[TRACK] Track" and the hook's name, so finding none
        // shows that the event was not also logged as tracked.
        EXPECT_TRUE(LinesSince(from, "[TRACK] Track").empty());
    }
}

TEST_F(AnalyticsRoutingTest, AHookThatFailsIsLoggedAndTheLaterAdaptorsAndListenersStillGetTheEvent) {
    // The failing adaptor is the one called first, so the call that Second still gets proves that
    // the failure does not end the round.
    adaptors.at("First")->failIn = "TrackLevelStart";
    int later = 0;
    // Registered after the fixture started the framework, so it sits behind the analytics module
    // and would miss the event if the failure escaped from there.
    Host().GameEventManager()->SubscribeGameEvent(GameEventType::OnLevelStarted,
                                                  [&later](const GameEventData*) { ++later; });
    sent.clear();
    EXPECT_NO_THROW(Game(GameEventType::OnLevelStarted, {"3", "10"}));
    // The failing hook leaves no entry for First, so Second's call is the only one recorded.
    EXPECT_EQ(sent, std::vector<std::string>{"Second TrackLevelStart(3|10)"});
    EXPECT_EQ(later, 1);
    // The error line names the adaptor and the hook and ends with the text of the failure itself.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "[TRACK] First failed in TrackLevelStart: the service refused TrackLevelStart"));
    // The operation's line belongs to the event and not to an adaptor: it appears once, although
    // there are two adaptors and one of them failed.
    EXPECT_EQ(log.Count("[TRACK] TrackLevelStart: level=3 segment=10"), 1);
}

}  // namespace
}  // namespace norvo
