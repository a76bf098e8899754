/*
 * Plays whole showings of the result screen with scripted ads and checks what the player ends up
 * with: coins, level, game states and events. Screen builds the object by hand, the UIManager or a
 * direct Show call opens it, and Closed steps the engine until the return to the menu. Coins are
 * compared with the amount read before the showing, while the recorded states and gameEvents show
 * the order and number of the steps.
 */
#include "framework/economy_ui/ui/UIResultScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/PlayerData.h"
#include "framework/economy_ui/ui/GameOverUIEventData.h"
#include "framework/economy_ui/ui/UIRewardEntry.h"
#include "framework/economy_ui/ui/UIScreensFixture.h"

namespace norvo {
namespace {

// The shipped content: reward 40 pays currency 1.
constexpr int CoinsReward = 40;

class UIResultScreenTest : public testing::UIScreensFixture {
protected:
    UIResultScreenTest() { LetInterstitialsThrough(); }

    // Builds the screen with just the parts the tests look at; the camera and world objects stay
    // null, which Awake allows for. The object is hidden at the end, since opening it is the job
    // of Show.
    UIResultScreen& Screen() {
        engine::GameObject& object = engine.GetWorld().CreateObject("ResultScreen");
        object.AddComponent<engine::RectTransform>();
        engine::GameObject& image = Part(object, "CoinRotateImage");
        UIResultScreen* screen = nullptr;
        {
            // Awake hands its texture to coinRotateImage, so it must not run until the fields are
            // set; the batch holds it back until this block closes.
            const engine::World::CreationBatch batch(engine.GetWorld());
            screen = &object.AddComponent<UIResultScreen>();
            screen->coinRotateImage = &image.AddComponent<engine::RawImage>();
            screen->scoreText = &AddText(object, "Score");
            screen->scorePrefixTextSuccess = "Won ";
            screen->scorePrefixTextFail = "Lost ";
            screen->bestScoreText = &AddText(object, "Best");
            screen->rejectOfferButton = &AddButton(object, "RejectButton");
            screen->adWatchButton = &AddButton(object, "AdButton");
            screen->continueButton = &AddButton(object, "ContinueButton");
            engine::GameObject& entryObject = Part(object, "Reward");
            UIRewardEntry& entry = entryObject.AddComponent<UIRewardEntry>();
            entry.rewardAmountText = &AddText(entryObject, "Amount");
            entry.rewardAmountPrefix = "+";
        }
        object.SetActive(false);
        return *screen;
    }
    int Coins() {
        return NorvoGameManager::Instance()->DataManager()->GetCurrency()->Data()->GetCurrencyByID(1).amount;
    }
    int Level() { return NorvoGameManager::Instance()->DataManager()->GetPlayerData()->Data()->currentLevel; }
    // Being inactive is not enough, because a skipped showing never activates the screen; a
    // recorded state proves that the return to the menu took place.
    bool Closed(UIResultScreen& screen) {
        return StepUntil([&] { return !screen.GetGameObject().ActiveSelf() && !states.empty(); });
    }
};

TEST_F(UIResultScreenTest, AWatchedAdMultipliesTheRewardAndAPassedLevelIsReportedWithTheOldLevel) {
    Start();
    UIResultScreen& screen = Screen();
    ASSERT_TRUE(screen.IsInitialized());
    ASSERT_NE(screen.coinRotateImage->GetTexture(), nullptr);
    ASSERT_TRUE(RewardedReady());
    const int coins = Coins();
    // The negative last value leaves the auto-close off, so only the ad can end this showing.
    UI().ShowResultScreen(7, 50, CoinsReward, true, false, false, -1.0f);
    EXPECT_EQ(screen.scoreText->GetText(), "Won 7");
    EXPECT_TRUE(screen.adWatchButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.continueButton->GetGameObject().ActiveSelf());
    // Reward 40 is an id, not an amount: it pays 50 coins, which the watched ad turns into 100
    // below.
    EXPECT_EQ(engine.GetWorld().Find("ResultScreen/Reward/Amount")->GetComponent<engine::Text>()->GetText(),
              "+50");

    screen.OnAdWatchButtonClicked();
    EXPECT_FALSE(screen.rejectOfferButton->IsInteractable());
    ASSERT_TRUE(Closed(screen));
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
    // Accepted comes before collected because the ad ends only in later frames. The level event
    // carries the old level 1 and a coin count that already includes the multiplied reward.
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"OnRewardMultiplyAccepted", "OnRewardCollected",
                                                    "OnLevelPassed 1 " + std::to_string(coins + 100)}));
    EXPECT_EQ(IndexOf("RewardedTriggered:ExtraCoin"), IndexOf("RewardedTriggered:"));
}

TEST_F(UIResultScreenTest, AnAdClosedEarlyPaysThePlainRewardOnceAndTheAutoCloseDoesNotPayAgain) {
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "userAction": "closeEarly"}]})");
    Start();
    UIResultScreen& screen = Screen();
    ASSERT_TRUE(RewardedReady());
    const int coins = Coins();
    // The half-second auto-close is pending when the ad is asked for, so without the stop both
    // could try to collect.
    UI().ShowResultScreen(7, 50, CoinsReward, true, false, false, 0.5f);
    screen.OnAdWatchButtonClicked();
    ASSERT_TRUE(Closed(screen));
    // Well past the auto-close: it was stopped when the ad was asked for.
    for (int frame = 0; frame < 100; ++frame) {
        engine.Step();
    }
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(log.Count("Result Screen: Reward Collected"), 1);
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(UIResultScreenTest, WithoutAReadyAdOnlyContinueIsOfferedAndTheAutoCloseCollectsPlainly) {
    // The unit is scripted to fail its first 100000 loads, so no rewarded ad becomes ready during
    // this test.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "load": {"failFirst": 100000}}]})");
    Start();
    UIResultScreen& screen = Screen();
    const int coins = Coins();
    UI().ShowResultScreen(3, 50, CoinsReward, true, false, false, 0.2f);
    EXPECT_TRUE(screen.continueButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.adWatchButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Closed(screen));
    EXPECT_EQ(Coins(), coins + 50);
    // The reject event is sent after the collect, which puts the collect first in the list.
    EXPECT_EQ(gameEvents.front(), "OnRewardCollected");

    // A click on the ad button with no ad ready takes the plain reward at once.
    states.clear();
    // The states were emptied so that Closed waits for this round's own return to the menu.
    UI().ShowResultScreen(3, 50, CoinsReward, true, false, false, -1.0f);
    screen.OnAdWatchButtonClicked();
    EXPECT_TRUE(log.Contains("Result Screen: Rewarded Ad is not ready to show"));
    ASSERT_TRUE(Closed(screen));
    // The starting amount was read before both rounds, and each round pays 50.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Level(), 3);
}

TEST_F(UIResultScreenTest, ALostLevelOrASkipCollectsAtOnceWithoutShowingAndAdvancesNothing) {
    Start();
    UIResultScreen& screen = Screen();
    const int coins = Coins();
    // Reward -1 pays nothing here, and the lost level leaves the level number at 1.
    UI().ShowResultScreen(3, 9, -1, false, false, true, -1.0f);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    // The interstitial shown after the collect is waited on the host, the screen long hidden.
    EXPECT_TRUE(log.Contains("Waiting for interstitial dismiss."));
    ASSERT_TRUE(Closed(screen));
    EXPECT_TRUE(log.Contains("Interstitial Ad Finished."));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(log.Contains("Result Screen: Level Failed"));
    EXPECT_EQ(states, (std::vector<std::string>{"MainMenu"}));

    // The text-array form: a passed record shows; an unreadable one changes nothing.
    GameOverUIEventData passed(GameOverType::Passed, 4, 8, 0, -1, 0.0f, false, false, -1.0f, "", "", "Ad",
                               "No", "Go");
    screen.Show(UIEventUtility::ToStringArray(passed));
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.scoreText->GetText(), "Won 4");
    std::vector<std::string> bad = UIEventUtility::ToStringArray(passed);
    bad[8] = "soon";
    // Hidden again so that the last check can tell whether the bad record opened it.
    screen.GetGameObject().SetActive(false);
    screen.Show(bad);
    EXPECT_TRUE(log.Contains("Sent event data has invalid items."));
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace norvo
