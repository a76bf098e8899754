/*
 * Drives the result screen, the retry screen and the rate-us popup by clicking named objects and
 * stepping the engine, then compares balance, callbacks, event log and state changes. A test sets
 * ad rules, scripted ad behaviour or remote defaults first and only then starts the controller,
 * because StartWithResults starts it and hooks the result callbacks in one go. The callbacks
 * append to lists, so a screen that reports twice shows up as a second entry and not as an
 * overwritten value. Many tests keep stepping after the expected end to catch a late second payout
 * or report. Amounts build on a starting balance of 100 coins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/economy_ui/older_economics/NorvoRateUsPopup.h"
#include "framework/economy_ui/older_economics/NorvoResultScreen.h"
#include "framework/economy_ui/older_economics/NorvoRetryScreen.h"
#include "framework/economy_ui/older_economics/OlderEconomicsFixture.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

using C = GameEconomicsController;

// Child names such as /NoThanksButton are appended to these paths, so they have to match the names
// the template builders give their objects.
constexpr const char* Result = "NorvoGameEconomics/GameEconomicsCanvas/NorvoLevelCompletedScreenHC";
constexpr const char* Retry = "NorvoGameEconomics/GameEconomicsCanvas/NorvoLevelFailedScreenHC";
constexpr const char* RateUs = "NorvoGameEconomics/GameEconomicsCanvas/UIRateUs";

// Adds the two callback lists and the lookup helpers; states, events, gameEvents, log and store
// come from the base fixture.
class OlderEconomicsScreensTest : public testing::OlderEconomicsFixture {
protected:
    // The members text goes to Enable before Start, so the controller starts with those settings.
    // Both callbacks are attached before a screen is shown, which is why even a result reported
    // inside a click is recorded. They capture this and write into the fixture's lists.
    C& StartWithResults(const std::string& members = "") {
        Enable(members);
        C& controller = Start();
        controller.NorvoResultScreen()->ResultScreenResulted().Add(
            [this](bool watched, int level, int coins) { results.emplace_back(watched, level, coins); });
        controller.NorvoRetryScreen()->RetryScreenResulted().Add(
            [this](bool watched, RewardType type) { retries.emplace_back(watched, type); });
        return controller;
    }
    // An object that was not found counts as hidden, so the check also works for a popup that has
    // not been created. ActiveSelf is the object's own flag.
    bool Shown(const char* path) { return Find(path) != nullptr && Find(path)->ActiveSelf(); }
    // The object and its Text are used without a check, so the path must name an existing text
    // object.
    std::string TextAt(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->GetText();
    }
    // Needs both a hidden screen and a reported state. The states list has to be empty when this
    // is called, or its half of the condition is already met.
    bool ClosedAfter(const char* path) {
        return StepUntil([&] { return !Shown(path) && !states.empty(); });
    }
    // The ad becomes ready over engine steps, so tests that rely on it assert this before opening
    // the screen.
    bool RewardedReady() {
        return StepUntil(
            [] { return norvo::NorvoGameManager::Instance()->AdManager()->RewardedAdReadyToShow(); });
    }
    bool InterstitialReady() {
        return StepUntil(
            [] { return norvo::NorvoGameManager::Instance()->AdManager()->InterstitialAdReadyToShow(); });
    }

    // Watched flag, level and the balance after the payout: declining level 10 gives 100 + 110 =
    // 210 in the last place, not 110.
    std::vector<std::tuple<bool, int, int>> results;
    // The flag is true when the game continues and false when the offer was declined or ran out.
    std::vector<std::pair<bool, RewardType>> retries;
};

// Level 10 pays 110 here: the counter still shows 100, the offer shows +110, and the button shows
// 3 x 110 = 330. The texts are read before the click, while nothing has been paid.
TEST_F(OlderEconomicsScreensTest, APassedLevelDeclinedPaysItsBaseRewardReportsItAndClosesOnce) {
    C& controller = StartWithResults();
    controller.ShowResultScreen(true, 10);
    ASSERT_TRUE(Shown(Result));
    EXPECT_EQ(TextAt(std::string(Result) + "/CoinAmount"), "100");
    EXPECT_EQ(TextAt(std::string(Result) + "/EarnAmount"), "+110");
    EXPECT_EQ(TextAt(std::string(Result) + "/MultiplyButton/MultipliedEarnAmount"), "330");
    EXPECT_EQ(controller.ActiveScreen(), controller.NorvoResultScreen());

    // The shipped interstitial rules refuse a first session's ad: straight back to the menu.
    Click(std::string(Result) + "/NoThanksButton");
    // No engine step lies between the click and these checks, so payout, report and closing must
    // all happen inside the click.
    EXPECT_FALSE(Shown(Result));
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(controller.ActiveScreen(), nullptr);
    EXPECT_EQ(results, (std::vector<std::tuple<bool, int, int>>{{false, 10, 210}}));
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
    // The whole list is compared, so the order counts too: the rejected offer, then the passed
    // level with the new balance, then the closing event with the base reward and multiplier.
    EXPECT_EQ(
        gameEvents,
        (std::vector<std::string>{
            "OnRewardMultiplyRejected", "OnLevelPassed 10 210",
            "OnExternalEventCallback GEM_Result_Screen_Closed level_id 10 base_reward 110 multiplier 3"}));
    EXPECT_TRUE(log.Contains("Result Screen: Skip Interstitial ad showing"));

    // A failed level shows the last passed level's reward and pays nothing.
    gameEvents.clear();
    controller.ShowResultScreen(false, 11);
    EXPECT_EQ(TextAt(std::string(Result) + "/EarnAmount"), "+110");
    Click(std::string(Result) + "/NoThanksButton");
    // The label still reads +110 from level 10, yet the balance stays at 210: the payout depends
    // on the passed flag and not on the amount displayed.
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(Events("OnLevelFailed"), (std::vector<std::string>{"OnLevelFailed 11 1"}));
}

// The payout and the report are separate moments: the coins arrive with the click, while the
// result callback waits for the interstitial to finish.
TEST_F(OlderEconomicsScreensTest, WithoutARewardedAdAnInterstitialIsShownAndWaitedForBeforeTheMenu) {
    LetInterstitialsThrough();
    C& controller = StartWithResults();
    ASSERT_TRUE(InterstitialReady());
    controller.ShowResultScreen(true, 4);
    // Remembers the length of the event log before the click, so that the search below skips ads
    // events logged earlier.
    const std::size_t from = events.size();
    Click(std::string(Result) + "/NoThanksButton");
    // Level 4 pays 105, so 100 becomes 205 before the ad has ended.
    EXPECT_EQ(Coins(), 205);
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(ClosedAfter(Result));
    EXPECT_GE(IndexOf("InterstitialFinished", from), 0);
    EXPECT_EQ(results, (std::vector<std::tuple<bool, int, int>>{{false, 4, 205}}));
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Result_Screen_Closed").size(), 1u);
}

// Both kinds of ad are ready, so the missing interstitial follows from the watched rewarded ad and
// not from a lack of one to show. The payout is 100 + 3 x 110 = 430.
TEST_F(OlderEconomicsScreensTest, ARewardedAdWatchedToTheRewardPaysThreeTimesAndShowsNoInterstitial) {
    LetInterstitialsThrough();
    C& controller = StartWithResults();
    ASSERT_TRUE(RewardedReady());
    ASSERT_TRUE(InterstitialReady());
    controller.ShowResultScreen(true, 10);
    const std::size_t from = events.size();
    Click(std::string(Result) + "/MultiplyButton");
    ASSERT_TRUE(ClosedAfter(Result));
    // Gives a second payout or a late interstitial time to appear before the checks.
    Steps(20);
    EXPECT_EQ(Coins(), 430);
    EXPECT_EQ(results, (std::vector<std::tuple<bool, int, int>>{{true, 10, 430}}));
    EXPECT_GE(IndexOf("RewardedTriggered:ExtraCoin", from), 0);
    EXPECT_TRUE(Family("InterstitialTriggered", from).empty());
    // The level is reported once, with the balance after the multiplied payout.
    EXPECT_EQ(Events("OnLevelPassed"), (std::vector<std::string>{"OnLevelPassed 10 430"}));
}

// The parameter is the userAction that the scripted rewarded ad plays out.
class UnrewardedAdTest : public OlderEconomicsScreensTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(UnrewardedAdTest, AnAdClosedEarlyOrFailingToShowPaysTheBaseRewardOnce) {
    // Builds JSON around the parameter; closeEarly ends up as the quoted value of userAction for
    // the one ad unit. The script is put in place before the controller starts.
    ScriptMediation(std::string(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "userAction": ")") +
                    GetParam() + "\"}]}");
    C& controller = StartWithResults();
    ASSERT_TRUE(RewardedReady());
    controller.ShowResultScreen(true, 10);
    Click(std::string(Result) + "/MultiplyButton");
    ASSERT_TRUE(ClosedAfter(Result));
    Steps(20);
    // The player asked for 330 but earned no reward from the ad, so the base 110 is paid and the
    // watched flag is false.
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(results, (std::vector<std::tuple<bool, int, int>>{{false, 10, 210}}));
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Result_Screen_Closed").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Actions, UnrewardedAdTest, ::testing::Values("closeEarly", "displayFails"));

// The two clicks follow each other without a step, so the decline arrives while the ad is still
// open. It settles the offer at 100 + 110 = 210, and the ad's end must neither pay again nor
// report again.
TEST_F(OlderEconomicsScreensTest, DecliningWhileTheRewardedAdIsPendingCollectsAndClosesOnce) {
    C& controller = StartWithResults();
    ASSERT_TRUE(RewardedReady());
    controller.ShowResultScreen(true, 10);
    const std::size_t from = events.size();
    Click(std::string(Result) + "/MultiplyButton");
    Click(std::string(Result) + "/NoThanksButton");
    EXPECT_EQ(Coins(), 210);
    // The ad's own end comes later and changes nothing.
    ASSERT_TRUE(StepUntilEvent("RewardedFinished", from));
    Steps(20);
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Events("OnLevelPassed").size(), 1u);
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Result_Screen_Closed").size(), 1u);
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
}

// There is no wait for a rewarded ad: the click alone pays 3 x 110 and hides the screen, with no
// step in between. The 50 steps afterwards would reveal a second grant.
TEST_F(OlderEconomicsScreensTest, InDevelopmentModeTheRewardIsGrantedAtTheTap) {
    C& controller = StartWithResults("\"DevelopmentMode\": true");
    controller.ShowResultScreen(true, 10);
    Click(std::string(Result) + "/MultiplyButton");
    EXPECT_EQ(Coins(), 430);
    EXPECT_FALSE(Shown(Result));
    Steps(50);
    EXPECT_EQ(Coins(), 430);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(OlderEconomicsScreensTest, LeftAloneTheRetryOfferEndsAfterItsCountdownOfGameTime) {
    C& controller = StartWithResults();
    controller.ShowRetryScreen(5, RewardType::Revive);
    // Read straight after opening, so the difference below measures the countdown alone.
    const double opened = engine::Time::GameTime();
    ASSERT_TRUE(Shown(Retry));
    EXPECT_EQ(TextAt(std::string(Retry) + "/RewardedButton/Label"), "Revive");
    EXPECT_EQ(TextAt(std::string(Retry) + "/MiddleText"), "Second\nChance?");
    // The failed level is reported as the screen opens.
    EXPECT_EQ(Events("OnLevelFailed"), (std::vector<std::string>{"OnLevelFailed 5 1"}));
    ASSERT_TRUE(StepUntil([&] { return !retries.empty(); }));
    // The offer lasts 8 seconds on the game clock; the tolerance of 0.1 allows for the end falling
    // on a frame.
    EXPECT_NEAR(engine::Time::GameTime() - opened, 8.0, 0.1);
    Steps(20);
    EXPECT_EQ(retries, (std::vector<std::pair<bool, RewardType>>{{false, RewardType::Revive}}));
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
    EXPECT_FALSE(Shown(Retry));
    // The shorter prefix would match other GEM_Retry events as well, so a single entry shows that
    // closing is the one reported.
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Retry"),
              (std::vector<std::string>{
                  "OnExternalEventCallback GEM_Retry_Screen_Closed level_id 5 reward_type Revive"}));
}

// A watched ad reports true and moves through AdBreak to CoreGame, where an offer that runs out
// goes to MainMenu. The texts follow the reward type: SkipLevel asks Pass? where Revive asks for a
// second chance.
TEST_F(OlderEconomicsScreensTest, ARewardedAdWatchedContinuesTheGame) {
    C& controller = StartWithResults();
    ASSERT_TRUE(RewardedReady());
    controller.ShowRetryScreen(7, RewardType::SkipLevel);
    EXPECT_EQ(TextAt(std::string(Retry) + "/MiddleText"), "Pass?");
    const std::size_t from = events.size();
    Click(std::string(Retry) + "/RewardedButton");
    ASSERT_TRUE(StepUntil([&] { return !retries.empty(); }));
    EXPECT_GE(IndexOf("RewardedTriggered:SkipLevel", from), 0);
    EXPECT_EQ(retries, (std::vector<std::pair<bool, RewardType>>{{true, RewardType::SkipLevel}}));
    EXPECT_EQ(states, (std::vector<std::string>{"AdBreak", "CoreGame"}));
    // The countdown was stopped: well past it nothing more happens.
    Steps(900);
    EXPECT_EQ(retries.size(), 1u);
    EXPECT_EQ(Events("OnLevelFailed").size(), 1u);
}

// Unlike the result screen, which grants inside the click, the retry screen reports one engine
// step later, so the list is still empty right after the click.
TEST_F(OlderEconomicsScreensTest, InDevelopmentModeTheRetryContinuesInTheNextFrame) {
    C& controller = StartWithResults("\"DevelopmentMode\": true");
    controller.ShowRetryScreen(7, RewardType::Revive);
    Click(std::string(Retry) + "/RewardedButton");
    EXPECT_TRUE(retries.empty());
    engine.Step();
    EXPECT_EQ(retries, (std::vector<std::pair<bool, RewardType>>{{true, RewardType::Revive}}));
    EXPECT_EQ(states.back(), "CoreGame");
}

// The reject must stop the countdown while the interstitial plays; otherwise the timer could end
// the game a second time or before the ad is over.
TEST_F(OlderEconomicsScreensTest, ARejectWithAnInterstitialEndsTheGameOnceAfterItWhateverTheCountdown) {
    LetInterstitialsThrough();
    C& controller = StartWithResults();
    ASSERT_TRUE(InterstitialReady());
    // The controller hands out a more general type; the cast gives access to the countdown length
    // and the bar. The length is set before the screen opens.
    auto* retry = dynamic_cast<NorvoRetryScreen*>(controller.NorvoRetryScreen());
    retry->_countDownTotalSeconds = 1;
    controller.ShowRetryScreen(3, RewardType::Revive);
    Steps(95);
    // Taken while the countdown is running. The bar must show exactly this value after the ad,
    // which proves that the countdown stood still.
    const float fill = retry->_durationFGImage->FillAmount();
    const std::size_t from = events.size();
    Click(std::string(Retry) + "/RejectButton");
    EXPECT_TRUE(retries.empty());
    ASSERT_TRUE(StepUntil([&] { return !retries.empty(); }));
    EXPECT_GE(IndexOf("InterstitialFinished", from), 0);
    EXPECT_EQ(retry->_durationFGImage->FillAmount(), fill);
    // A countdown that was still alive would add a second pair to the list during these steps.
    Steps(200);
    EXPECT_EQ(retries, (std::vector<std::pair<bool, RewardType>>{{false, RewardType::Revive}}));
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Retry").size(), 1u);
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
}

// With no ad to wait for, the result is there inside the click; the 900 steps then check that the
// countdown does not report it again.
TEST_F(OlderEconomicsScreensTest, ARejectWithoutAnInterstitialToShowEndsTheGameAtOnce) {
    // The shipped rules refuse a first session's interstitial.
    C& controller = StartWithResults();
    controller.ShowRetryScreen(3, RewardType::Revive);
    Click(std::string(Retry) + "/RejectButton");
    EXPECT_EQ(retries, (std::vector<std::pair<bool, RewardType>>{{false, RewardType::Revive}}));
    Steps(900);
    EXPECT_EQ(retries.size(), 1u);
    EXPECT_EQ(Events("OnExternalEventCallback GEM_Retry").size(), 1u);
}

// Switches the popup on and lowers its level from 10 to 5 before the controller starts. The
// display is reset so that links opened by an earlier test are not counted.
class RateUsTest : public OlderEconomicsScreensTest {
protected:
    RateUsTest() {
        SetRemoteDefault("NorvoRateUsActive", "false", "true");
        SetRemoteDefault("NorvoRateUsLevel", "10", "5");
        engine::Display::Reset();
    }
    // Waits until analytics can track and A/B testing has finished its setup, then a few frames
    // more, before a level is played. EXPECT is used because ASSERT needs a function that returns
    // void.
    C& StartArmed() {
        C& controller = StartWithResults();
        EXPECT_TRUE(StepUntil([] {
            const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
            return host->AnalyticsManager()->IsReadyToTrack() && host->ABTestingManager()->IsInitCompleted();
        }));
        Steps(3);
        return controller;
    }
    // Announces the level's start before showing its passed result, in the order a real game
    // would.
    void PlayLevel(C& controller, int level) {
        norvo::NorvoGameManager::Instance()->GameEventManager()->IntegrationEvents().StartLevel(level, 0);
        controller.ShowResultScreen(true, level);
    }
};

// The parameter is the name of the button to click, and it also decides which opened links are
// expected.
class RateUsAnswerTest : public RateUsTest, public ::testing::WithParamInterface<const char*> {};

// With the level set to 5, level 4 shows no popup and level 5 does. Level 9 is also past the
// limit, so its missing popup comes from the answer given before.
TEST_P(RateUsAnswerTest, ThePopupWaitsForItsLevelAndEitherAnswerEndsItForGood) {
    const std::string answer = GetParam();
    C& controller = StartArmed();
    PlayLevel(controller, 4);
    EXPECT_FALSE(Shown(RateUs));
    Click(std::string(Result) + "/NoThanksButton");
    PlayLevel(controller, 5);
    ASSERT_TRUE(Shown(RateUs));
    Click(std::string(RateUs) + "/" + answer);
    EXPECT_FALSE(Shown(RateUs));
    EXPECT_EQ(store->GetInt(C::RateUsPopupShowedKey), 1);
    const std::vector<std::string> yes{"https://play.google.com/store/apps/details?id=com.quendle.game"};
    // Yes opens one store page; No must leave the list empty.
    EXPECT_EQ(engine::Display::OpenedUrls(), answer == "YesButton" ? yes : std::vector<std::string>{});
    Click(std::string(Result) + "/NoThanksButton");
    PlayLevel(controller, 9);
    EXPECT_FALSE(Shown(RateUs));
}

INSTANTIATE_TEST_SUITE_P(Answers, RateUsAnswerTest, ::testing::Values("YesButton", "NoButton"));

// The stored flag stands in for an answer from an earlier run. Level 20 is well above 5, and the
// visible result screen shows that the level end was really handled.
TEST_F(RateUsTest, AfterARestartAClosedPopupStaysGone) {
    store->SetInt(C::RateUsPopupShowedKey, 1);
    C& controller = StartArmed();
    PlayLevel(controller, 20);
    EXPECT_TRUE(Shown(Result));
    EXPECT_FALSE(Shown(RateUs));
}

}  // namespace
}  // namespace NorvoExternals::NorvoGameEconomics
