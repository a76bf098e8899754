/*
 * Drives the retry screen through a started framework, one Step at a time, and compares label
 * texts, log lines and the states and gameEvents lists that the fixture fills. Each test calls
 * Start, builds a screen with Screen, then shows it and clicks or lets it run out. Outcomes are
 * read from the recorded game states: CoreGame after a watched ad, GameOverVictory after a skip,
 * GameOverDefeat otherwise. ScriptMediation decides how the ad behaves, and the tests that need an
 * ad wait for RewardedReady before showing the screen.
 */
#include "framework/economy_ui/ui/UIRetryScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/economy_ui/ui/GameOverUIEventData.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"

namespace norvo {
namespace {

class UIRetryScreenTest : public testing::UIScreensFixture {
protected:
    // Builds the screen as scene data would and leaves it inactive, so a test that finds it active
    // knows that a show opened it. The suffix texts stay empty, which is why a score of 10 reads
    // "Score 10" with nothing after it.
    UIRetryScreen& Screen(UIRetryScreen::RetryScreenActionType action) {
        engine::GameObject& object = engine.GetWorld().CreateObject("RetryScreen");
        object.AddComponent<engine::RectTransform>();
        UIRetryScreen& screen = object.AddComponent<UIRetryScreen>();
        screen.actionType = action;
        screen.scoreText = &AddText(object, "Score");
        screen.scorePrefixText = "Score ";
        screen.bestScoreText = &AddText(object, "Best");
        screen.bestScorePrefixText = "Best ";
        screen.retryButtonText = &AddText(object, "RetryLabel");
        screen.rejectButtonText = &AddText(object, "RejectLabel");
        screen.durationText = &AddText(object, "Duration");
        screen.durationFGImage = &Part(object, "Fill").AddComponent<engine::Image>();
        screen.rewardedAdButton = &AddButton(object, "RetryButton");
        screen.rejectOfferButton = &AddButton(object, "RejectButton");
        object.SetActive(false);
        return screen;
    }
    // The countdown's (shown seconds, fill) after each game second.
    std::vector<std::string> Countdown(UIRetryScreen& screen) {
        // The loop ends only when the screen deactivates itself, so game time has to be running:
        // at time scale zero the countdown holds and this would not return.
        std::vector<std::string> seen;
        while (screen.GetGameObject().ActiveSelf()) {
            // std::to_string writes six decimals and the cut to four characters drops the rest
            // without rounding: two thirds is "0.666667" and becomes "0.66".
            const std::string shown = screen.durationText->GetText() + " " +
                                      std::to_string(screen.durationFGImage->FillAmount()).substr(0, 4);
            // Many frames fall into one game second, so only a change from the last entry is kept.
            if (seen.empty() || seen.back() != shown) {
                seen.push_back(shown);
            }
            engine.Step();
        }
        return seen;
    }
};

TEST_F(UIRetryScreenTest, CountsDownWholeSecondsWithItsFillThenEndsTheGameAndHoldsAtTimeScaleZero) {
    Start();
    // The scored form ends the game at once when no ad is ready, so the wait has to come before
    // Show.
    ASSERT_TRUE(RewardedReady());
    UIRetryScreen& screen = Screen(UIRetryScreen::RetryScreenActionType::ContinuePlaying);
    EXPECT_EQ(UI().RetryScreen(), &screen);
    screen.Show(10, 20, 3, "CONTINUE", "No, thanks");
    EXPECT_EQ(screen.scoreText->GetText(), "Score 10");
    EXPECT_EQ(screen.bestScoreText->GetText(), "Best 20");
    EXPECT_EQ(screen.retryButtonText->GetText(), "CONTINUE");
    EXPECT_EQ(screen.rejectOfferButton->GetComponent<engine::RectTransform>()->AnchoredPosition().y, -824.0f);
    // The fill is the seconds left over the full duration: 3/3, 2/3 and 1/3 for a duration of 3.
    // Zero is not seen, because the screen is closed by then.
    EXPECT_EQ(Countdown(screen), (std::vector<std::string>{"3 1.00", "2 0.66", "1 0.33"}));
    EXPECT_EQ(states, (std::vector<std::string>{"GameOverDefeat"}));
    EXPECT_TRUE(log.Contains("Retry Screen: End game"));

    // The same screen is shown again. Without a score the label falls back to its bare prefix, so
    // the 10 from the first show must be gone.
    screen.ShowNoScore(2, "Go", "Stop");
    EXPECT_EQ(screen.scoreText->GetText(), "Score ");
    // Frames go on while game time stands still. After 500 of them the screen must still show its
    // first second, which proves that the countdown follows scaled time and not frames.
    engine::Time::SetTimeScale(0.0);
    for (int frame = 0; frame < 500; ++frame) {
        engine.Step();
    }
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.durationText->GetText(), "2");
    engine::Time::SetTimeScale(1.0);
    // Nothing was used up during the halt, so the full two seconds follow: 2/2, then 1/2.
    EXPECT_EQ(Countdown(screen), (std::vector<std::string>{"2 1.00", "1 0.50"}));

    // A duration of zero closes the screen inside the call, without a step. This is the third
    // ending of the test, after the countdowns of 3 and 2 seconds, hence three states.
    screen.ShowNoScore(0, "Go", "Stop");
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(states.size(), 3u);
}

TEST_F(UIRetryScreenTest, AWatchedAdContinuesOrSkipsAnEarlyCloseOrARefusalEndsTheGame) {
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "userAction": "watch"}]})");
    NorvoGameManager& host = Start();
    UIRetryScreen& screen = Screen(UIRetryScreen::RetryScreenActionType::ContinuePlaying);
    // The second item is the progress that the screen keeps. 0.25 has an exact binary form, so the
    // test can compare it with plain equality.
    const GameEventData progress{"4", "0.25"};
    host.GameEventManager()->DispatchGameEvent(GameEventType::OnLevelProgress, &progress);
    EXPECT_EQ(screen.LevelProgress(), 0.25f);

    ASSERT_TRUE(RewardedReady());
    screen.Show(1, 2, 5, "CONTINUE", "No, thanks");
    screen.OnRetryButtonClicked();
    EXPECT_EQ(states, (std::vector<std::string>{"AdBreak"}));
    // The click only starts the ad break. The result is taken in a later frame, so the test steps
    // until the screen has closed.
    ASSERT_TRUE(StepUntil([&] { return !screen.GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(states, (std::vector<std::string>{"AdBreak", "CoreGame"}));
    // The resume event carries the 0.25 dispatched above, so progress reported before the show
    // survives until the ad has ended.
    EXPECT_EQ(gameEvents,
              (std::vector<std::string>{"OnRetryAccepted", "OnLevelResumed 1 0.25 RewardedVideo"}));
    EXPECT_TRUE(log.Contains("Retry Screen: Continue game"));

    // The action is read anew on the next show, so one screen serves both cases; only the ad
    // placement and the ending differ.
    screen.actionType = UIRetryScreen::RetryScreenActionType::SkipLevel;
    ASSERT_TRUE(RewardedReady());
    screen.Show(1, 2, 5, "SKIP", "No, thanks");
    screen.OnRetryButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return !screen.GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(states.back(), "GameOverVictory");
    EXPECT_EQ(gameEvents.back(), "OnSkipLevelRewardApplied");
    // IndexOf gives -1 for a missing entry, so an index of 0 or more means that it was logged. The
    // second check proves the order: ExtraLife for continuing came before SkipLevel.
    EXPECT_GE(IndexOf("RewardedTriggered:ExtraLife"), 0);
    EXPECT_GT(IndexOf("RewardedTriggered:SkipLevel"), IndexOf("RewardedTriggered:ExtraLife"));

    // Refused: a plain reject ends the game and says so.
    ASSERT_TRUE(RewardedReady());
    screen.Show(1, 2, 5, "SKIP", "No, thanks");
    screen.OnRejectButtonClicked();
    EXPECT_EQ(states.back(), "GameOverDefeat");
    EXPECT_EQ(gameEvents.back(), "OnRetryRejected");
}

// A show the player closes early, and one that fails to display (which the ad module ends in
// Failed, then Finished): no reward, so the game ends without a resume.
class UIRetryScreenAdEndTest : public UIRetryScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UIRetryScreenAdEndTest, EndsTheGameWithoutAResume) {
    // The parameter lands between the quotes of the userAction value; the last literal closes that
    // quote, then the object, the list and the outer object.
    ScriptMediation(std::string(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "userAction": ")") +
                    GetParam() + "\"}]}");
    Start();
    UIRetryScreen& screen = Screen(UIRetryScreen::RetryScreenActionType::ContinuePlaying);
    ASSERT_TRUE(RewardedReady());
    screen.Show(1, 2, 5, "CONTINUE", "No, thanks");
    screen.OnRetryButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return !screen.GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(states, (std::vector<std::string>{"AdBreak", "GameOverDefeat"}));
    // Accepting is reported at the click, before the ad's outcome is known, so the event is there
    // even though no resume follows.
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"OnRetryAccepted"}));
}

// Both values run through the same body, because an early close and a failed display must look
// alike to the game.
INSTANTIATE_TEST_SUITE_P(Shows, UIRetryScreenAdEndTest, ::testing::Values("closeEarly", "displayFails"));

TEST_F(UIRetryScreenTest, WithoutAReadyAdShowEndsTheGameAtOnceAndTheRetryButtonOfferNothing) {
    // Loading fails far more often than the test could retry, so no ad becomes ready while it
    // runs.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "load": {"failFirst": 100000}}]})");
    Start();
    UIRetryScreen& screen = Screen(UIRetryScreen::RetryScreenActionType::ContinuePlaying);
    screen.Show(1, 2, 5, "CONTINUE", "No, thanks");
    // No step lies between Show and this check: the refusal happens within the call.
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("Retry Screen: Rewarded Ad is not ready to show"));
    EXPECT_EQ(states, (std::vector<std::string>{"GameOverDefeat"}));

    // The no-score form does not ask; a click then finds no ad and ends the game, not an ad break.
    screen.ShowNoScore(5, "CONTINUE", "No, thanks");
    screen.OnRetryButtonClicked();
    EXPECT_EQ(states, (std::vector<std::string>{"GameOverDefeat", "GameOverDefeat"}));
    EXPECT_EQ(IndexOf("RewardedTriggered:"), -1);
}

TEST_F(UIRetryScreenTest, TheTextArrayFormsShowOrLogTheirErrorAndChangeNothing) {
    Start();
    ASSERT_TRUE(RewardedReady());
    UIRetryScreen& screen = Screen(UIRetryScreen::RetryScreenActionType::ContinuePlaying);
    // A score of -1 selects the short form without scores, so the array has three items instead of
    // five.
    GameOverUIEventData retry(GameOverType::Retry, -1, 0, 0, 0, 5.0f, false, false, 0.0f, "CONTINUE", "No",
                              "", "", "");
    EXPECT_EQ(UIEventUtility::ToStringArray(retry), (std::vector<std::string>{"5", "CONTINUE", "No"}));
    screen.Show(UIEventUtility::ToStringArray(retry));
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.Duration(), 5);
    screen.OnRejectButtonClicked();

    retry.score = 10;
    retry.bestScore = 20;
    // 5.5 survives as text but is not a whole number of seconds, so Show has to refuse the array
    // made from it.
    retry.duration = 5.5f;
    const auto scored = UIEventUtility::ToStringArray(retry);
    EXPECT_EQ(scored, (std::vector<std::string>{"10", "20", "5.5", "CONTINUE", "No"}));
    const std::size_t statesBefore = states.size();
    // Five arrays fail: a fractional duration, no items, a duration that is not a number, and
    // lengths 2 and 4, which match neither form. Each logs one error, hence the count of 5 below.
    for (const std::vector<std::string>& bad :
         {scored, std::vector<std::string>{}, std::vector<std::string>{"x", "a", "b"},
          std::vector<std::string>{"3", "a"}, std::vector<std::string>{"1", "2", "3", "a"}}) {
        screen.Show(bad);
    }
    EXPECT_EQ(log.Count("Sent event data has invalid items."), 5);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(states.size(), statesBefore);

    retry.duration = 4.0f;
    screen.Show(UIEventUtility::ToStringArray(retry));
    EXPECT_EQ(screen.scoreText->GetText(), "Score 10");
    EXPECT_EQ(screen.Duration(), 4);

    GameOverUIEventData passed(GameOverType::Passed, 7, 9, 50, 3, 0.0f, true, false, 2.5f, "", "", "Watch",
                               "No", "Go");
    EXPECT_EQ(UIEventUtility::ToStringArray(passed),
              (std::vector<std::string>{"7", "9", "Watch", "No", "Go", "True", "True", "False", "2.5"}));
    passed.gameOverType = GameOverType::Failed;
    // Item 5 tells a passed level from a failed one; the other items keep their places.
    EXPECT_EQ(UIEventUtility::ToStringArray(passed)[5], "False");
    // A value for which no array form exists gives an empty array, which Show would in turn
    // refuse.
    passed.gameOverType = static_cast<GameOverType>(7);
    EXPECT_TRUE(UIEventUtility::ToStringArray(passed).empty());
}

}  // namespace
}  // namespace norvo
