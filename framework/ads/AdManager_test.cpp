/*
 * Drives AdManager mostly through a started framework: a test edits the copied assets, starts the
 * framework, sends level events or show calls, then reads the module's getters, the noted event
 * list and the log. Edits to assets come before StartFramework. Where one show is examined, the
 * size of the event list is taken first and the search begins there, because loading has already
 * added entries. The last test builds a bare AdManager with no framework behind it.
 */
#include "framework/ads/AdManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "framework/ads/AdsFixture.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IGameEventManager.h"

namespace norvo {
namespace {

class AdManagerTest : public testing::AdsFixture {
protected:
    // Goes through the live game manager, so it can be called only once StartFramework has run.
    void Dispatch(GameEventType type, GameEventData payload) {
        NorvoGameManager::Instance()->GameEventManager()->DispatchGameEvent(type, payload);
    }
    // The search text includes the asset's line break and six spaces of indent, so a reformatted
    // asset stops at the npos check instead of being left unchanged unnoticed. A failed ASSERT
    // here leaves only this helper; the calling test goes on.
    void InsteadOfRewarded() {
        const auto path = folder / "assets" / "config" / "ABTestingSettings.json";
        auto text = engine::Files::ReadAllText(path);
        ASSERT_TRUE(text);
        const std::string from =
            "\"_variantKey\": \"showInterstitialInsteadOfRewarded\",\n      \"_defaultValue\": false";
        const auto at = text->find(from);
        ASSERT_NE(at, std::string::npos);
        text->replace(
            at, from.size(),
            "\"_variantKey\": \"showInterstitialInsteadOfRewarded\",\n      \"_defaultValue\": true");
        ASSERT_TRUE(engine::Files::WriteAllText(path, *text));
    }
};

TEST_F(AdManagerTest, ThePlayStateFollowsTheLevelEventsAndFallsBackOnBadPayloads) {
    SetGlobalConfig(true, false);
    StartFramework();
    AdManager& ads = Ads();
    struct Step {
        GameEventType type;
        GameEventData payload;
        int level;
        float progress;
        int games;
    };
    // Each row gives a payload and the state expected after it. Only starts move the level and the
    // counter: the failure in row 3 names level 12, yet the level stays INT_MAX. A level that is
    // missing or not wholly a number ("abc", "13 " with its trailing space) reads as INT_MAX, and
    // a missing or unreadable progress reads as 1.0. Row 8 shows that a good payload recovers from
    // the fallback.
    const std::vector<Step> steps{
        {GameEventType::OnLevelStarted, {"12", "100"}, 12, 0.0f, 1},
        {GameEventType::OnLevelFailed, {"12", "0.35"}, 12, 0.35f, 1},
        {GameEventType::OnLevelStarted, {"abc"}, INT_MAX, 0.35f, 2},
        {GameEventType::OnLevelFailed, {"12", "most"}, INT_MAX, 1.0f, 2},
        {GameEventType::OnLevelStarted, {}, INT_MAX, 1.0f, 3},
        {GameEventType::OnLevelFailed, {"12"}, INT_MAX, 1.0f, 3},
        {GameEventType::OnLevelStarted, {"13 "}, INT_MAX, 1.0f, 4},
        {GameEventType::OnLevelPassed, {"13"}, INT_MAX, 1.0f, 4},
        {GameEventType::OnLevelStarted, {"14"}, 14, 1.0f, 5},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const auto before = ads.LastFailTime();
        Dispatch(steps[i].type, steps[i].payload);
        EXPECT_EQ(ads.LastPlayedLevel(), steps[i].level);
        EXPECT_FLOAT_EQ(ads.CurrentProgressLevel(), steps[i].progress);
        EXPECT_EQ(ads.GamesPlayedSinceLastInterstitial(), steps[i].games);
        // Row 1 failed the level, but the fail time is published by the next start, so the change
        // is looked for here.
        if (i == 2) {
            EXPECT_GT(ads.LastFailTime(), before) << "a start after a failure takes the failure's time";
        }
        // The failure of row 5 was already taken over by the start in row 6, and the pass in row 7
        // leaves nothing new to take.
        if (i == 8) {
            EXPECT_EQ(ads.LastFailTime(), before) << "a start after a won level keeps the last fail time";
        }
    }
}

TEST_F(AdManagerTest, RewardedContextsAreCleanedToLettersDigitsAndUnderscores) {
    SetGlobalConfig(true, false);
    StartFramework();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"shop_1", "shop_1"}, {"rewarded-ad", "rewardedad"}, {"!!", "default"}, {"", "default"}};
    for (const auto& [given, shown] : cases) {
        SCOPED_TRACE(given);
        // The previous round used up the loaded ad, so each round waits for the adapter to have
        // another.
        ASSERT_TRUE(StepUntil([&] { return Ads().Adapter()->RewardedAdReadyToShow(); }));
        const std::size_t from = events.size();
        Ads().ShowRewardedAd(given);
        ASSERT_TRUE(StepUntilEvent("RewardedFinished", from));
        // The trigger must be the very first event after the call, which is why the entry at the
        // mark is read directly instead of searched for.
        EXPECT_EQ(events[from], "RewardedTriggered:" + shown + ",quendle-rewarded");
    }
    EXPECT_GE(LineOf("[AD MANAGEMENT] [ShowRewardedAd] Given context string is invalid."), 0);
}

TEST_F(AdManagerTest, WithoutARewardedAdTheInterstitialStandsInWithoutItsRules) {
    // So many scripted load failures keep the rewarded unit from ever being ready during the test,
    // which leaves the interstitial as the only ad that can answer.
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-rewarded", "load": {"failFirst": 100000}}]})");
    InsteadOfRewarded();
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded"));
    Dispatch(GameEventType::OnLevelStarted, {"3"});
    ASSERT_TRUE(Ads().RewardedAdReadyToShow());
    const std::size_t from = events.size();

    Ads().ShowRewardedAd("revive");
    ASSERT_TRUE(StepUntilEvent("RewardedRewarded", from));

    EXPECT_EQ(IndexOf("InterstitialTriggered", from), -1);
    EXPECT_EQ(Ads().GamesPlayedSinceLastInterstitial(), 1);
    EXPECT_EQ(events[static_cast<std::size_t>(IndexOf("RewardedRewarded", from))],
              "RewardedRewarded:InsteadOfRewarded,quendle-interstitial");
    EXPECT_LT(IndexOf("InterstitialFinished", from), IndexOf("RewardedRewarded", from));
    EXPECT_TRUE(Ads().CurrentRewardedWatchStatus());
    EXPECT_GE(LineOf("[AD MANAGEMENT] Rewarded status setted by Interstitial Ad"), 0);
    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded", from));
    EXPECT_EQ(events[static_cast<std::size_t>(IndexOf("InterstitialLoaded", from))],
              "InterstitialLoaded:InsteadOfRewarded,quendle-interstitial");
}

TEST_F(AdManagerTest, APassingInterstitialZeroesTheCounterAndIsTriggeredBeforeTheShow) {
    SetGlobalConfig(true, false);
    StartFramework();
    ASSERT_TRUE(StepUntilEvent("InterstitialLoaded"));
    Dispatch(GameEventType::OnLevelStarted, {"4"});
    std::vector<std::string> callsAtTrigger;
    // The handler runs inside ShowInterstitialAd, so it captures what the mediation had been asked
    // up to that moment. The counter, 1 after the level start, must already be 0 here.
    Ads().SubscribeInterstitialAdTriggered([&](const std::string&, const std::string&) {
        callsAtTrigger = MediationCalls();
        EXPECT_EQ(Ads().GamesPlayedSinceLastInterstitial(), 0);
    });

    // The context of an empty rule list: the default one's rules refuse a first session's start.
    EXPECT_TRUE(Ads().ShowInterstitialAd(InterstitialAdContext::AfterResume));

    // An empty list would mean the handler never ran, and back() on it would be undefined.
    ASSERT_FALSE(callsAtTrigger.empty());
    EXPECT_NE(callsAtTrigger.back(), "ShowInterstitial");
    EXPECT_EQ(MediationCalls().back(), "ShowInterstitial");
}

TEST_F(AdManagerTest, AnUnreadyOrRejectedInterstitialIsReportedWithItsReason) {
    ScriptMediation(R"({"adUnits": [{"adUnitId": "quendle-interstitial", "load": {"failFirst": 100000}}]})");
    SetGlobalConfig(true, false);
    StartFramework();

    // AfterResume has no rules yet, so the refusal can come only from the provider. The readiness
    // question on the next line answers false without adding a rejection event.
    EXPECT_FALSE(Ads().ShowInterstitialAd(InterstitialAdContext::AfterResume));
    EXPECT_FALSE(Ads().InterstitialAdReadyToShow());
    EXPECT_EQ(
        Family("InterstitialRejected"),
        std::vector<std::string>{"InterstitialRejected:AfterResume,quendle-interstitial,adProviderNotReady"});

    // The first rule that rejects decides; the other contexts keep their own lists.
    Ads().InterstitialRules().Add(InterstitialAdContext::AfterResume,
                                  [] { return InterstitialRuleResult::Reject("too soon: 3 s", "timeRule"); });
    Ads().InterstitialRules().Add(InterstitialAdContext::AfterResume,
                                  [] { return InterstitialRuleResult::Reject("too many", "countRule"); });
    // The ad is still not loaded, yet the reason changes to timeRule: the rules are asked before
    // the provider. countRule never appears, since the first rejection ends the chain.
    EXPECT_FALSE(Ads().ShowInterstitialAd(InterstitialAdContext::AfterResume));
    EXPECT_FALSE(Ads().ShowInterstitialAd(InterstitialAdContext::InsteadOfRewarded));
    EXPECT_EQ(Family("InterstitialRejected"),
              (std::vector<std::string>{
                  "InterstitialRejected:AfterResume,quendle-interstitial,adProviderNotReady",
                  "InterstitialRejected:AfterResume,quendle-interstitial,timeRule",
                  "InterstitialRejected:InsteadOfRewarded,quendle-interstitial,adProviderNotReady"}));
    // The first argument of Reject goes to the log, the second into the event.
    EXPECT_GE(LineOf("[AD MANAGEMENT] [ShowInterstitialAd] too soon: 3 s"), 0);
}

TEST_F(AdManagerTest, WithAdsOffShowsAnswerFalseAndRaiseNothing) {
    SetGlobalConfig(false, false);
    StartFramework();
    // Waiting for a loaded ad proves that the refusals below come from the switch and not from an
    // empty provider.
    ASSERT_TRUE(StepUntil([&] { return Ads().Adapter()->InterstitialAdReadyToShow(); }));

    EXPECT_FALSE(Ads().ShowInterstitialAd());
    EXPECT_FALSE(Ads().RewardedAdReadyToShow());
    Ads().ShowRewardedAd("shop");
    Ads().ShowBannerAd(BannerPosition::BottomCenter, 320, 50);
    engine.Step();

    // The list covers the whole run, so the load that has just completed was not announced either.
    EXPECT_TRUE(events.empty());
    EXPECT_GE(
        LineOf(
            "[AD MANAGEMENT] [ShowInterstitialAd] Ad Management Disabled, unable to show interstitial ad."),
        0);
    EXPECT_GE(LineOf("[AD MANAGEMENT] Ad Management Disabled, unable to show rewarded ad."), 0);
    EXPECT_GE(LineOf("[AD MANAGEMENT] Ad Management Disabled, unable to show banner ad."), 0);
}

TEST(AdManagerBeforeWiring, AnInterstitialAskedBeforeTheWiringStepAnswersFalseAndRaisesNothing) {
    engine::LogCapture log;
    AdManager ads;
    // With the switch on, a false answer cannot be put down to disabled ads; it comes from the
    // provider that has not been set up.
    ads.SetSwitch([] { return true; });
    int rejected = 0;
    ads.SubscribeInterstitialAdRejected(
        [&](const std::string&, const std::string&, const std::string&) { ++rejected; });

    EXPECT_FALSE(ads.ShowInterstitialAd());
    EXPECT_FALSE(ads.InterstitialAdReadyToShow());
    EXPECT_EQ(rejected, 0);
    EXPECT_TRUE(log.Contains("[AD MANAGEMENT] Interstitial Ad is not ready."));
}

}  // namespace
}  // namespace norvo
