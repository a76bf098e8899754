/*
 * Runs the framework with recording adaptors and checks which hooks reach them, in what order and
 * how often. Each test lists adaptors or keeps the fixture's own, starts the framework, raises
 * events through the host's managers and compares the lines collected in sent, which read like
 * "First TrackLevelComplete(4|10)". Lists are set before the start because the adaptors are made
 * and attached to their steps during it. The clock is advanced by hand, so session times can be
 * checked exactly. The last tests cover settings that must keep the framework from starting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsFixture.h"
#include "framework/core/GameData.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

// Adds readers for the recorded hook lines and the tracking record to the fixture. They need a
// started framework or lines already in sent.
class AnalyticsManagerTest : public testing::AnalyticsFixture {
protected:
    // The hook names one adaptor got, in order, without their arguments.
    std::vector<std::string> HooksOf(const std::string& name) const {
        std::vector<std::string> hooks;
        for (const std::string& line : sent) {
            // The space after the name keeps an adaptor whose name merely begins with this one
            // from matching. For "First TrackLevelComplete(4|10)" the bracket is at 24, so 24 - 5
            // - 1 = 18 characters are taken: TrackLevelComplete.
            if (line.rfind(name + " ", 0) == 0) {
                hooks.push_back(line.substr(name.size() + 1, line.find('(') - name.size() - 1));
            }
        }
        return hooks;
    }
    static std::vector<std::string> Tracked(const std::vector<std::string>& hooks) {
        std::vector<std::string> tracked;
        for (const std::string& hook : hooks) {
            // Leaves out SetUserId, ClearQueue and OnApplicationPause, which are not tracked
            // events and would disturb a comparison of event order.
            if (hook.rfind("Track", 0) == 0) {
                tracked.push_back(hook);
            }
        }
        return tracked;
    }
    // Dereferences the whole chain unchecked, so the host, its data manager and the tracking
    // record must exist.
    static TrackingData& Tracking() { return *Host().DataManager()->GetTracking()->Data(); }
};

TEST_F(AnalyticsManagerTest,
       EventsBeforeActivationReachEachAdaptorInOrderAtItsQueueClearingAheadOfLaterOnes) {
    // Three different steps, so the adaptors become ready at different moments and must hold back
    // different numbers of events.
    ListAdaptors({{"First", "AnalyticsModule"}, {"Second", "NorvoPlatform"}, {"Third", "GameEventModule"}});
    StartFramework();
    // Third gets its id last, through the login, so this wait ends when the platform user is
    // known. The level start below is raised only then.
    ASSERT_TRUE(StepUntil([&] { return Sent("Third SetUserId(").size() == 1; }));
    Host().GameEventManager()->DispatchGameEvent(GameEventType::OnLevelStarted, {"1", "0"});

    // The first session's events, raised when the module completed, before any adaptor was ready.
    const std::vector<std::string> firstSession{"TrackSessionStart", "TrackSignUp"};
    for (const std::string name : {"First", "Second", "Third"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> hooks = HooksOf(name);
        ASSERT_FALSE(hooks.empty());
        const auto clearing = std::find(hooks.begin(), hooks.end(), "ClearQueue");
        // Must hold before the range below is built, since it ends at clearing.
        ASSERT_NE(clearing, hooks.end());
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "ClearQueue"), 1);
        // Nothing was sent before the queue was cleared, and the held events keep their order.
        EXPECT_EQ(Tracked({hooks.begin(), clearing}), std::vector<std::string>{});
        const std::vector<std::string> tracked = Tracked(hooks);
        // At least three: the two events of the first session and the level start. Others may lie
        // between them, which is why the checks look at both ends.
        ASSERT_GE(tracked.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(tracked.begin(), tracked.begin() + 2), firstSession);
        EXPECT_EQ(tracked.back(), "TrackLevelStart");
        // First is the yardstick: whatever the moment of activation, each adaptor must end up with
        // the same events in the same order.
        EXPECT_EQ(tracked, Tracked(HooksOf("First")));
    }
    // Fresh memory: the first session event of the process run.
    const std::vector<std::string> starts = Sent("First TrackSessionStart(2.0.1|");
    ASSERT_EQ(starts.size(), 1u);
    // The start time stands between bars, so it has to match as a whole field, followed by the
    // flag for a first session.
    EXPECT_NE(starts.front().find("|" + std::to_string(Start) + "|True|"), std::string::npos);
}

TEST_F(AnalyticsManagerTest, TheUserIdArrivesAtActivationOrAfterEachLaterLoginAndIsInNoLogLine) {
    // Second waits for the platform step, when the id is known; Third is ready earlier and has to
    // wait for the login. That covers both branches of ActivateAdaptor.
    ListAdaptors({{"Second", "NorvoPlatform"}, {"Third", "GameEventModule"}});
    StartFramework();
    ASSERT_TRUE(StepUntil([&] { return Sent("Third SetUserId(").size() == 1; }));
    // Known at the platform step's end: set at activation, before the queue is cleared.
    EXPECT_EQ(Sent("Second SetUserId("), std::vector<std::string>{"Second SetUserId(peer-player)"});
    const auto second = HooksOf("Second");
    EXPECT_LT(std::find(second.begin(), second.end(), "SetUserId"),
              std::find(second.begin(), second.end(), "ClearQueue"));
    // Not known yet when the first step ended: set after the login, and after every later one.
    EXPECT_EQ(Sent("Third SetUserId("), std::vector<std::string>{"Third SetUserId(peer-player)"});
    // A later login (after an expired session, say) announces itself again.
    NorvoPlatform::NorvoPlatformInitialized().Invoke();
    EXPECT_EQ(Sent("Third SetUserId("), std::vector<std::string>(2, "Third SetUserId(peer-player)"));
    // Second had its id at activation and therefore never listened for logins.
    EXPECT_EQ(Sent("Second SetUserId(").size(), 1u);
    // One line for each time the id was set, while the activation line below stays at one: a new
    // login does not activate the adaptor again.
    EXPECT_EQ(log.Count("[ANALYTICS] UserID has been set to Third."), 2);
    EXPECT_EQ(log.Count("[ANALYTICS] Third has been initialized. Clearing the queue."), 1);
    EXPECT_FALSE(log.Contains("peer-player"));
}

TEST_F(AnalyticsManagerTest, AnAdaptorListedTwiceTracksOnceButIsActivatedPausedAndGivenConsentTwice) {
    // The repeated entry names the same step as the first. With a different step the settings
    // would be refused, as a later test shows.
    ListAdaptors({{"First", "AnalyticsModule"}, {"Second", "NorvoPlatform"}, {"First", "AnalyticsModule"}});
    StartFramework();
    // Three entries but two adaptors, because the tracking list takes each adaptor once.
    ASSERT_EQ(Analytics().Adapters().size(), 2u);
    // Each entry adds its own step listener, so the queue is cleared twice.
    EXPECT_EQ(Sent("First ClearQueue()").size(), 2u);
    EXPECT_EQ(log.Count("[ANALYTICS] First has been initialized. Clearing the queue."), 2);
    sent.clear();
    Host().GameEventManager()->DispatchGameEvent(GameEventType::OnLevelPassed, {"4", "10"});
    EXPECT_EQ(sent, (std::vector<std::string>{"First TrackLevelComplete(4|10)",
                                              "Second TrackLevelComplete(4|10)"}));
    sent.clear();
    Analytics().SetConsent(false);
    // Consent walks the settings' list in its order, repeats included: First, Second, First. The
    // level event above went through the list without repeats and gave two lines.
    EXPECT_EQ(sent, (std::vector<std::string>{"First SetConsent(False)", "Second SetConsent(False)",
                                              "First SetConsent(False)"}));
    EXPECT_FALSE(adaptors.at("First")->ConsentGranted());
    Analytics().SetConsent(true);
    EXPECT_TRUE(adaptors.at("First")->ConsentGranted());
    sent.clear();
    Host().OnApplicationPause(true);
    EXPECT_EQ(Sent("OnApplicationPause"),
              (std::vector<std::string>{"First OnApplicationPause(True)", "Second OnApplicationPause(True)",
                                        "First OnApplicationPause(True)"}));
    // The session event is routed like any tracked event, so it arrives once per adaptor, two in
    // all, although the pause hook ran three times.
    EXPECT_EQ(Sent("TrackSessionPause").size(), 2u);
}

// A full-screen ad pauses the framework session when it is triggered and continues it when it is
// dismissed, or ends it and starts a new one when the ad kept the session paused past the
// tracking record's renewal limit.
TEST_F(AnalyticsManagerTest, AFullScreenAdPausesTheSessionAtItsTriggerAndContinuesOrRenewsItAtItsDismissal) {
    ListAdaptors({{"First", "AnalyticsModule"}});
    StartFramework();
    struct Case {
        const char* ad;
        std::function<void()> trigger, dismiss;
        std::chrono::milliseconds shown;
        std::vector<std::string> expected;
    };
    IAdManager& ads = *Host().AdManager();
    // Taken from the tracking record's own constant, so the cases stay on the right side of the
    // limit if it changes.
    const auto pauseLimit =
        std::chrono::milliseconds(TrackingData::MAX_PAUSE_IN_MILLISECONDS_TO_RENEW_SESSION);
    // The two short cases expect TrackSessionContinue after the dismissal. The two that last one
    // second past the limit expect TrackSessionEnd and TrackSessionStart in its place.
    const std::vector<Case> cases{
        {"rewarded",
         [&] { ads.CallbackRewardedAdTriggered("skip", "r"); },
         [&] { ads.CallbackRewardedAdDismissed("skip", "r"); },
         std::chrono::seconds(30),
         {"TrackRewardedAdTrigger", "TrackSessionPause", "OnApplicationPause", "TrackRewardedAdDismiss",
          "TrackSessionContinue", "OnApplicationPause"}},
        {"interstitial",
         [&] { ads.CallbackInterstitialAdTriggered("Default", "i"); },
         [&] { ads.CallbackInterstitialAdDismissed("Default", "i"); },
         std::chrono::seconds(5),
         {"TrackInterstitialAdTrigger", "TrackSessionPause", "OnApplicationPause",
          "TrackInterstitialAdDismiss", "TrackSessionContinue", "OnApplicationPause"}},
        {"rewarded beyond the limit",
         [&] { ads.CallbackRewardedAdTriggered("skip", "r"); },
         [&] { ads.CallbackRewardedAdDismissed("skip", "r"); },
         pauseLimit + std::chrono::seconds(1),
         {"TrackRewardedAdTrigger", "TrackSessionPause", "OnApplicationPause", "TrackRewardedAdDismiss",
          "TrackSessionEnd", "TrackSessionStart", "OnApplicationPause"}},
        {"interstitial beyond the limit",
         [&] { ads.CallbackInterstitialAdTriggered("Default", "i"); },
         [&] { ads.CallbackInterstitialAdDismissed("Default", "i"); },
         pauseLimit + std::chrono::seconds(1),
         {"TrackInterstitialAdTrigger", "TrackSessionPause", "OnApplicationPause",
          "TrackInterstitialAdDismiss", "TrackSessionEnd", "TrackSessionStart", "OnApplicationPause"}},
    };
    // The cases share one running framework. Each dismissal leaves the session visible again,
    // which is the state the next trigger starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        // Read before the trigger, to tell a continued session from a renewed one at the end.
        const std::int64_t session = Tracking().SessionID();
        sent.clear();
        c.trigger();
        EXPECT_FALSE(Tracking().Visible());
        // Has to lie between trigger and dismissal: the time passed here is what the record
        // compares with its limit.
        clock.Advance(c.shown);
        c.dismiss();
        EXPECT_TRUE(Tracking().Visible());
        std::vector<std::string> hooks = HooksOf("First");
        std::erase(hooks, "TrackSessionStateUpdate");  // present once player modelling records sessions
        EXPECT_EQ(hooks, c.expected);
        EXPECT_EQ(Sent("OnApplicationPause"), (std::vector<std::string>{"First OnApplicationPause(True)",
                                                                        "First OnApplicationPause(False)"}));
        // The id must change exactly when the limit was exceeded: it stays the same after the 30
        // second ad and differs after one of the limit plus one second.
        EXPECT_EQ(Tracking().SessionID() != session, c.shown > pauseLimit);
    }
}

TEST_F(AnalyticsManagerTest, TheRemoteConfigurationFetchedAtStartUpReachesTheAdaptorsAsOneText) {
    // No adaptors are listed here, so the fixture's own First and Second are the ones expected
    // below.
    StartFramework();
    const std::string json = Host().ABTestingManager()->GetRemoteConfigJSON();
    // An empty text would let the comparison below pass without showing that any configuration was
    // fetched.
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(Sent("TrackRemoteConfigValues("),
              (std::vector<std::string>{"First TrackRemoteConfigValues(" + json + ")",
                                        "Second TrackRemoteConfigValues(" + json + ")"}));
    EXPECT_EQ(log.Count("[REMOTE CONF] configs are fetched. Event will be fired."), 1);
}

TEST_F(AnalyticsManagerTest, WithAnalyticsOffNothingIsRoutedButTheSessionIsStillKept) {
    // Set before the start, because the module reads the switch when its own step finishes and
    // does not register its routes later.
    SetAnalyticsEnabled(false);
    StartFramework();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "[ANALYTICS] Analytics module is disabled, skipping on modules loaded callback."));
    EXPECT_TRUE(log.Contains("[TRACK] AnalyticsManager Initialize"));
    EXPECT_FALSE(Analytics().IsReadyToTrack());
    // Initialization was requested but never completed, since OnModulesLoaded returned early.
    // IsReadyToTrack reports the same state.
    EXPECT_FALSE(Analytics().IsInitCompleted());
    EXPECT_TRUE(Analytics().IsInitRequested());
    // The adaptors still become ready with their steps.
    EXPECT_TRUE(adaptors.at("First")->IsAdaptorReady());
    EXPECT_TRUE(adaptors.at("Second")->IsAdaptorReady());

    // Activation has already sent hooks such as ClearQueue, so the list is emptied to make the
    // final check cover only what follows.
    sent.clear();
    Host().GameEventManager()->DispatchGameEvent(GameEventType::OnLevelStarted, {"1", "0"});
    Host().AdManager()->CallbackRewardedAdTriggered("skip", "r");
    Analytics().SetConsent(false);
    // Still granted: SetConsent(false) returned before it reached an adaptor.
    EXPECT_TRUE(adaptors.at("First")->ConsentGranted());

    // The module opened no session; the host's resume does, and its pause and quit close it.
    const std::string before = store->GetString("tracking_data");
    Host().OnApplicationPause(false);
    EXPECT_TRUE(Tracking().Visible());
    EXPECT_NE(Tracking().SessionID(), 0);
    clock.Advance(std::chrono::seconds(3));
    Host().OnApplicationPause(true);
    EXPECT_FALSE(Tracking().Visible());
    // Three seconds after the resume, so the pause is stamped Start + 3000.
    EXPECT_EQ(Tracking().LastFocusLostTime(), Start + 3000);
    Host().OnApplicationPause(false);
    clock.Advance(std::chrono::seconds(2));
    Host().OnApplicationQuit();
    // Two more seconds give Start + 5000. The quit is recorded through the same path as a pause
    // and so moves the focus lost time.
    EXPECT_EQ(Tracking().LastFocusLostTime(), Start + 5000);
    EXPECT_NE(store->GetString("tracking_data"), before);
    // Neither the game and ad events nor the host's pauses, resume and quit reached an adaptor,
    // although the record changed.
    EXPECT_EQ(sent, std::vector<std::string>{});
}

// The settings' adaptor entries are checked as the framework's other assets are: each fault is
// logged with its file and entry, and the framework does not start.
class AnalyticsSettingsLoadTest : public AnalyticsManagerTest {
protected:
    // Expects the given error in the log and a host that exists but has not started. It boots the
    // engine directly instead of using StartFramework and runs five frames, so a start that was
    // wrongly allowed has time to show.
    void ExpectRefused(std::initializer_list<std::pair<std::string, std::string>> entries,
                       const std::string& error) {
        ListAdaptors(entries);
        engine.Boot("Framework");
        engine.StepFrames(5);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, error));
        EXPECT_TRUE(log.Contains("[NORVO] The framework does not start"));
        // Checked before Host() is used, so a missing host fails the test here.
        ASSERT_NE(NorvoGameManager::Instance(), nullptr);
        EXPECT_FALSE(Host().Started());
    }
};

// The index in the message counts from zero, so the faulty second entry is reported as [1].
TEST_F(AnalyticsSettingsLoadTest, AnEntryNamingAStepTheGraphLacks) {
    ExpectRefused(
        {{"First", "AnalyticsModule"}, {"Second", "Nowhere"}},
        R"(AnalyticsSettings.json: analyticsAdaptors[1] "Second": initStep: names no step of the start-up graph: "Nowhere")");
}

// Listing an adaptor twice is allowed only with the same step. The error names the step of the
// first entry, to show what the second one conflicts with.
TEST_F(AnalyticsSettingsLoadTest, AnAdaptorListedAgainWithAnotherStep) {
    ExpectRefused(
        {{"First", "AnalyticsModule"}, {"First", "NorvoPlatform"}},
        R"(analyticsAdaptors[1] "First": initStep: the adaptor is listed before with the step "AnalyticsModule")");
}

// This error comes from AnalyticsInstaller, not from the check of the settings file, so it carries
// no index. It needs some kinds to be offered: with none at all the installer skips the entries
// and the start is not refused.
TEST_F(AnalyticsSettingsLoadTest, AnAdaptorNoKindIsOfferedFor) {
    ExpectRefused({{"Unknown", "AnalyticsModule"}},
                  R"([ANALYTICS] AnalyticsSettings: analyticsAdaptors: no adaptor is offered for "Unknown")");
}

}  // namespace
}  // namespace norvo
