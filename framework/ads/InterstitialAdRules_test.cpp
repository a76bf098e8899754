/*
 * Runs the default interstitial chain inside a started framework and compares its verdict texts
 * word for word. Thresholds are changed before the start; after that only game events, ad
 * callbacks and a hand-moved clock change the state. Within a test each step builds on the ones
 * before, so steps cannot be reordered or dropped. Since the first refusal hides the later ones, a
 * step usually clears one rule and expects the next rule's text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/InterstitialAdRules.h"
#include "framework/core/IGameEventManager.h"

namespace norvo {
namespace {

// A fixed start in Unix milliseconds, so results do not depend on when the tests run.
constexpr std::int64_t T0 = 1'798'327'800'000;

// The started framework with the rule thresholds of the A/B module's asset changed as a test
// needs; the device clock stands still unless moved.
class InterstitialRulesTest : public testing::AdsFixture {
protected:
    // A derived destructor's body runs before the members are destroyed, so the engine shuts down
    // while the test clock is still installed.
    ~InterstitialRulesTest() override { engine.Shutdown(); }

    // The payload is a list of strings: the level first and, for a failure, the progress reached.
    void Send(GameEventType type, GameEventData payload) {
        NorvoGameManager::Instance()->GameEventManager()->DispatchGameEvent(type, payload);
    }
    // The started framework with the session open for three minutes, past the waits for a first
    // interstitial.
    void StartPastTheFirstWaits() {
        // The clock moves only after the start, because the waits are counted from the session's
        // opening; time added before it would not count.
        StartFramework();
        clock.Advance(std::chrono::minutes(3));
    }
    // The chain's verdict as "pass" or "reason | debug reason".
    std::string Verdict() {
        // Asks for a verdict without showing an ad, so it can be repeated between steps. The short
        // event reason comes first, the log text second.
        const InterstitialRuleResult result =
            Ads().CheckNorvoSDKInterstitialRules(InterstitialAdContext::Default);
        return result.pass ? "pass" : result.reason + " | " + result.debugReason;
    }

    // Declared before the scope that installs it: members are destroyed in reverse order, so the
    // clock outlives its use.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{T0}};
    engine::ScopedDeviceClock useClock{clock};
};

TEST_F(InterstitialRulesTest, EachRuleRefusesBelowItsThresholdWithItsTextsAndTheFirstFailureWins) {
    // Delay 30 s and progress 0.3; at 0.0 both rules would let this play state through.
    SetRemoteDefault("delaySecondsAfterLevelFail", "0.0", "30.0");
    SetRemoteDefault("skipInterstitialBelowProgress", "0.0", "0.3");
    SetGlobalConfig(true, false);
    StartPastTheFirstWaits();

    // No level yet: no failure counts from the smallest date-time, so rule 6 passes and 7 refuses.
    EXPECT_EQ(Verdict(),
              "minLevelForInterstitial is not reached. lastPlayedLevel: 0 | Cannot show interstitial "
              "ad before level 3. Current Level: 0");
    // Starting level 3 meets the level threshold of 3 and counts as the first game, so the refusal
    // moves on to the frequency rule.
    Send(GameEventType::OnLevelStarted, {"3"});
    EXPECT_EQ(Verdict(),
              "gamesPlayedSinceLastInterstitial is not enough. gamesPlayedSinceLastInterstitial: 1 | "
              "Not enough games played for next interstitial ad. Games Played Since Last "
              "Interstitial: 1 / Ad Freq: 2");
    Send(GameEventType::OnLevelStarted, {"3"});
    // Only the first 63 characters are compared, enough to name the rule.
    EXPECT_EQ(Verdict().substr(0, 63), "gamesPlayedSinceLastInterstitial is not enough. gamesPlayedSinc")
        << "2 games against a frequency of 2 still refuse";
    // Three games exceed the frequency of 2. No rewarded video was watched, so the last rule,
    // progress 0 against 0.3, is the one that refuses.
    Send(GameEventType::OnLevelStarted, {"3"});
    EXPECT_EQ(Verdict(),
              "previousGameProgress is too low. previousGameProgress: 0 | Previous game progress is "
              "too low to show an interstitial ad. Last Progress: 0 / Progress Threshold: 0.3");

    // The failure stamps the time for the delay rule and stores 0.25 as the progress, which
    // starting level 4 leaves in place.
    Send(GameEventType::OnLevelFailed, {"3", "0.25"});
    Send(GameEventType::OnLevelStarted, {"4"});
    clock.Advance(std::chrono::milliseconds(12'500));
    EXPECT_EQ(Verdict(),
              "timeSinceLastFail is not enough. timeSinceLastFail: 12.5 | Time since last level fail "
              "is not enough to show an interstitial ad. Time Since Last Level Fail: 12.5 / Min Delay "
              "After Level Fail: 30");
    // 12.5 s and 17.5 s make exactly 30 s, which tests the inclusive bound.
    clock.Advance(std::chrono::milliseconds(17'500));
    EXPECT_EQ(Verdict(),
              "previousGameProgress is too low. previousGameProgress: 0.25 | Previous game progress is "
              "too low to show an interstitial ad. Last Progress: 0.25 / Progress Threshold: 0.3")
        << "30 s after the failure rule 6 passes";
    // Passing the level lifts the progress to the threshold or above, the last condition still
    // unmet.
    Send(GameEventType::OnLevelPassed, {"4"});
    EXPECT_EQ(Verdict(), "pass");

    // Nothing but the rewarded video changes here, so the refusal can come from that rule alone.
    Ads().CallbackRewardedAdRewarded("shop", "quendle-rewarded");
    EXPECT_EQ(Verdict(),
              "skipAfterRewarded. | Player already watched a rewarded video, not showing interstitial.");
    // A real show request meets the same chain: it returns false, and the event carries the short
    // reason, not the log text.
    EXPECT_FALSE(Ads().ShowInterstitialAd());
    EXPECT_EQ(Family("InterstitialRejected").back(),
              "InterstitialRejected:Default,quendle-interstitial,skipAfterRewarded.");
}

TEST_F(InterstitialRulesTest, TheSessionTimeAndCountRulesRefuseUntilTheirThresholds) {
    SetRemoteDefault("secondsBeforeFirstInterstitialFirstSession", "120", "20");
    SetRemoteDefault("secondsBeforeFirstInterstitial", "60", "40");
    // A session maximum of 1 lets one dismissed ad reach the limit in the last step.
    SetRemoteDefault("maxInterstitialPerSession", "10", "1");
    SetGlobalConfig(true, false);
    // The session's times on the test's clock alone.
    publisher.KeepTheDeviceClock();
    StartFramework();

    struct Step {
        int seconds;     // the clock moves on this much first
        bool dismissed;  // then an interstitial is dismissed
        const char* verdict;
    };
    // The clock adds up over the steps: 0, 20, 40, 40 and 85 s after the start. The last two
    // refusals come from rules asked before the level rule, so they appear although no level was
    // played.
    const Step steps[] = {
        {0, false,
         "firstSession timeSinceLogin is not enough. timeSinceLogin: 0 | Time since login is not enough to "
         "show an interstitial ad for the first session. Time Since Login: 0 / MinTimeSinceLogin: 20"},
        {20, false,
         "timeSinceLogin is not enough. timeSinceLogin: 20 | Time since login is not enough to show an "
         "interstitial ad. Time Since Login: 20 / MinTimeSinceLogin: 40"},
        {20, false,
         "minLevelForInterstitial is not reached. lastPlayedLevel: 0 | Cannot show interstitial ad before "
         "level 3. Current Level: 0"},
        {0, true,
         "timeSinceLastInterstitial is not enough. timeSinceLastInterstitial: 0 | Time since last "
         "interstitial is not enough to show an interstitial ad. Time Since Last Interstitial: 0 / Min Time "
         "Between Interstitials: 45"},
        {45, false,
         "sessionMaxInterstitialCount reached. interstitialCount: 1 | Max interstitial count for this "
         "session is reached. Ads played: 1 / MaxInterstitials: 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.verdict);
        clock.Advance(std::chrono::seconds(step.seconds));
        if (step.dismissed) {
            // After this the texts show 0 s since the last interstitial and a session count of 1.
            Ads().CallbackInterstitialAdDismissed("Default", "quendle-interstitial");
        }
        EXPECT_EQ(Verdict(), step.verdict);
    }
}

// Renames one key in the asset so that its lookup fails, and checks that the limit then reads as 0
// and refuses the first ad of the day.
TEST_F(InterstitialRulesTest, AMissingKeyReadsAsZeroAndTheOverrideSetIsSwitchedOnEveryRun) {
    SetRemoteDefault("useMLConfigs", "false", "true");
    const auto path = folder / "assets" / "config" / "ABTestingSettings.json";
    std::string text = *engine::Files::ReadAllText(path);
    const auto at = text.find("\"maxInterstitialsPerDay\"");
    ASSERT_NE(at, std::string::npos);
    // 24 is the key's length with both quotes: 22 letters and 2 quotation marks. The file must be
    // rewritten before the framework starts and reads it.
    text.replace(at, 24, "\"maxInterstitialsPerWeek\"");
    ASSERT_TRUE(engine::Files::WriteAllText(path, text));
    SetGlobalConfig(true, false);
    StartPastTheFirstWaits();

    EXPECT_EQ(Verdict(),
              "dailyMaxInterstitialCount reached. interstitialCount: 0 | Max interstitial count for "
              "this day is reached. Ads played: 0 / MaxInterstitials: 0");
    // In the same state that refuses the default context, this one passes, because its rule list
    // is empty.
    EXPECT_EQ(Ads().CheckNorvoSDKInterstitialRules(InterstitialAdContext::AfterResume).pass, true);
    EXPECT_EQ(log.Count("[AB Testing Manager] Changed ML overrides to AdToleratorFalse"), 1)
        << "switched at the first run, logged only on change";
    EXPECT_EQ(NorvoGameManager::Instance()->AdManager()->AdConfiguration()->MaxInterstitialsPerDay(), 0);
    // Another key of the same asset keeps its value of 3, so only the renamed one falls to zero.
    EXPECT_EQ(NorvoGameManager::Instance()->AdManager()->AdConfiguration()->InterstitialAfterLevel(), 3);
}

}  // namespace
}  // namespace norvo
