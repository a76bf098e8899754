/*
 * Tests the button that skips a level in return for a rewarded ad. WatchedAdModule stands between
 * the button and the framework's ad module: it forwards each call and keeps the live subscription
 * tokens and the requested placements, so a test can tell whether a request left listeners behind.
 * The fixture starts the framework, hands the button this wrapper and counts the skip events that
 * come back. The tests script how an ad ends, press the button, step the engine, then compare the
 * count, the game state and the wrapper's records.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/ad_mediation/LocalAdMediation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsFixture.h"
#include "framework/core/GameState.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IGameStateManager.h"
#include "framework/core/NorvoGameManager.h"
#include "game/gameplay/UIIngameRewardedAdButton.h"

// In the framework's namespace, where the ad events' delegate names are declared.
namespace norvo {
namespace {

// The framework's ad module as the button sees it, noting which of its listeners are still
// subscribed and which placements were asked for.
class WatchedAdModule final : public norvo::IAdManager {
public:
    explicit WatchedAdModule(norvo::IAdManager& module) : _module(module) {}

    // The name is the method's stem without "Subscribe", for example "RewardedAdRewarded". A name
    // never subscribed to gives 0, as does one whose tokens have all been given back.
    std::size_t Listening(const std::string& event) const {
        const auto found = live.find(event);
        return found == live.end() ? 0 : found->second.size();
    }
    // Placements in the order they were asked for, duplicates kept, so a repeated request shows up
    // as a second entry.
    std::vector<std::string> shown;

// Expands to the three overrides of one ad event. The stem is turned into text with # and used as
// the key in live, so subscribing and unsubscribing meet under the same name. A token is dropped
// only when the wrapped module confirms the removal; an unsubscribe that fails therefore still
// counts as listening.
#define QUENDLE_WATCHED_EVENT(SubscribeStem, CallbackStem, Delegate, Parameters, Arguments)     \
    engine::EventToken Subscribe##SubscribeStem(Delegate callback) override {                   \
        const engine::EventToken token = _module.Subscribe##SubscribeStem(std::move(callback)); \
        live[#SubscribeStem].insert(token.id);                                                  \
        return token;                                                                           \
    }                                                                                           \
    bool Unsubscribe##SubscribeStem(engine::EventToken token) override {                        \
        const bool removed = _module.Unsubscribe##SubscribeStem(token);                         \
        if (removed) {                                                                          \
            live[#SubscribeStem].erase(token.id);                                               \
        }                                                                                       \
        return removed;                                                                         \
    }                                                                                           \
    void Callback##CallbackStem Parameters override {                                           \
        _module.Callback##CallbackStem Arguments;                                               \
    }
    NORVO_AD_EVENTS(QUENDLE_WATCHED_EVENT)
#undef QUENDLE_WATCHED_EVENT

    engine::EventToken SubscribeImpressionDataEvent(norvo::ImpressionDataEventCallback callback) override {
        // Impression and provider subscriptions pass straight through and are not counted by
        // Listening.
        return _module.SubscribeImpressionDataEvent(std::move(callback));
    }
    bool UnsubscribeImpressionDataEvent(engine::EventToken token) override {
        return _module.UnsubscribeImpressionDataEvent(token);
    }
    void DispatchImpressionDataEvent(const norvo::AdImpressionData& data) override {
        _module.DispatchImpressionDataEvent(data);
    }
    engine::EventToken SubscribeAdProviderEvent(norvo::AdProviderEventType type,
                                                norvo::OnAdProviderEventSent callback) override {
        return _module.SubscribeAdProviderEvent(type, std::move(callback));
    }
    bool UnsubscribeAdProviderEvent(norvo::AdProviderEventType type, engine::EventToken token) override {
        return _module.UnsubscribeAdProviderEvent(type, token);
    }
    void DispatchAdProviderEvent(norvo::AdProviderEventType type,
                                 const std::vector<std::string>& data) override {
        _module.DispatchAdProviderEvent(type, data);
    }

    std::chrono::system_clock::time_point LastFailTime() const override {
        return _module.LastFailTime();
    }
    int GamesPlayedSinceLastInterstitial() const override {
        return _module.GamesPlayedSinceLastInterstitial();
    }
    int LastPlayedLevel() const override {
        return _module.LastPlayedLevel();
    }
    bool CurrentRewardedWatchStatus() const override {
        return _module.CurrentRewardedWatchStatus();
    }
    float CurrentProgressLevel() const override {
        return _module.CurrentProgressLevel();
    }
    void ShowRewardedAd(const std::string& context) override {
        // Noted before forwarding and whether or not an ad is ready, so a request that shows
        // nothing is still recorded.
        shown.push_back(context);
        _module.ShowRewardedAd(context);
    }
    bool RewardedAdReadyToShow() const override {
        return _module.RewardedAdReadyToShow();
    }
    bool ShowInterstitialAd() override {
        return _module.ShowInterstitialAd();
    }
    bool ShowInterstitialAd(norvo::InterstitialAdContext context) override {
        return _module.ShowInterstitialAd(context);
    }
    bool InterstitialAdReadyToShow() override {
        return _module.InterstitialAdReadyToShow();
    }
    float GetBannerHeight(float width) const override {
        return _module.GetBannerHeight(width);
    }
    void ShowBannerAd(norvo::BannerPosition position, int width, int height) override {
        _module.ShowBannerAd(position, width, height);
    }
    void HideBannerAd() override {
        _module.HideBannerAd();
    }
    norvo::ConsentApplicability IsConsentApplicable() const override {
        return _module.IsConsentApplicable();
    }
    const norvo::AdRuleConfiguration* AdConfiguration() const override {
        return _module.AdConfiguration();
    }

    engine::Event<>& InitCompleted() override {
        return _module.InitCompleted();
    }
    bool IsInitRequested() const override {
        return _module.IsInitRequested();
    }
    bool IsInitCompleted() const override {
        return _module.IsInitCompleted();
    }
    void Dispose() override {
        _module.Dispose();
    }
    void Update(float deltaTime) override {
        _module.Update(deltaTime);
    }
    void OnApplicationPause(bool pause) override {
        _module.OnApplicationPause(pause);
    }
    void OnApplicationQuit() override {
        _module.OnApplicationQuit();
    }
    std::shared_ptr<norvo::SDKInitializationStep> GetInitializationStep() const override {
        return _module.GetInitializationStep();
    }

private:
    // Not owned: the wrapped module has to outlive this wrapper.
    norvo::IAdManager& _module;
    // Tokens not yet unsubscribed, by event stem. Holding ids rather than a counter keeps a token
    // from being taken off twice.
    std::map<std::string, std::set<std::uint64_t>> live;
};

}  // namespace
}  // namespace norvo

namespace quendle {
namespace {

using norvo::WatchedAdModule;

// The framework started with the modules its host needs, the ad module over the ad-mediation
// stand-in; the button sits on a button of its own.
class RewardedAdButtonTest : public norvo::testing::AdsFixture {
protected:
    RewardedAdButtonTest() {
        host = &StartFramework();
        // Needs the started framework, since the wrapper holds a reference to the host's ad
        // module.
        watched = std::make_unique<WatchedAdModule>(*host->AdManager());
        skips =
            host->GameEventManager()->SubscribeGameEvent(norvo::GameEventType::OnSkipLevelRewardApplied,
                                                         [this](const norvo::GameEventData*) { ++skipped; });
        // A known starting state, so that a later GameOverVictory can only come from what the test
        // did.
        host->GameStateManager()->SetCurrentState(norvo::GameState::CoreGame);
        engine::GameObject& object = engine.GetWorld().CreateObject("SkipLevelButton");
        button = &object.AddComponent<engine::Button>();
        adButton = &object.AddComponent<UIIngameRewardedAdButton>();
        // Set before the first step and before any press, so the button's subscriptions go through
        // the wrapper and are counted.
        adButton->SetAdManager(watched.get());
        engine.Step();
    }
    ~RewardedAdButtonTest() override {
        if (host != nullptr) {
            // The handler captures this fixture, so it must not stay subscribed once the fixture
            // is gone.
            host->GameEventManager()->UnsubscribeGameEvent(norvo::GameEventType::OnSkipLevelRewardApplied,
                                                           skips);
        }
        engine.Shutdown();  // the publisher client goes before its peer
    }

    // Sums the reward and finish listeners: 2 while a request is open with one of each, 0 once
    // both are released.
    std::size_t Listening() const {
        return watched->Listening("RewardedAdRewarded") + watched->Listening("RewardedAdFinished");
    }
    norvo::GameState State() const { return host->GameStateManager()->GetCurrentState(); }
    std::string RewardedUnit() const { return host->AdSettings()->GetRewardedAdID(); }
    // The next shows of the rewarded unit end as the user does; its reloads answer or never do.
    void Script(const std::string& userAction, bool reloadsAnswer = true) {
        device::AdUnitScript script;
        script.adUnitId = RewardedUnit();
        script.userAction = userAction;
        // The flag is inverted: reloadsAnswer false makes the unit's next loads hang, which leaves
        // it without a ready ad after the current one is used.
        script.load.neverAnswer = !reloadsAnswer;
        Mediation().ScriptUnit(script);
    }
    bool Ready() {
        return StepUntil([&] { return host->AdManager()->RewardedAdReadyToShow(); });
    }
    // Another placement's ad takes the loaded one; the unit's reload then never answers.
    void UseUpTheLoadedAd() {
        // ASSERT macros leave only this helper on failure, not the test that called it.
        ASSERT_TRUE(Ready());
        // Scripted before the show, because the reload that follows the show has to find the
        // silent script already in place.
        Script("watch", false);
        bool over = false;
        // The callback writes to a local by reference, so the token must be given back before this
        // helper returns. Once true, the flag stays true even if another context finishes later.
        const engine::EventToken token = host->AdManager()->SubscribeRewardedAdFinished(
            [&](const std::string& context, const std::string&) { over = over || context == "Other"; });
        // Goes to the host's module and not through the wrapper, which keeps "Other" out of the
        // shown list the tests compare.
        host->AdManager()->ShowRewardedAd("Other");
        EXPECT_TRUE(StepUntil([&] { return over; }));
        host->AdManager()->UnsubscribeRewardedAdFinished(token);
        // Leaves time for a reload to answer if it were going to, so the check below proves that
        // none did.
        engine.StepFrames(20);
        ASSERT_FALSE(host->AdManager()->RewardedAdReadyToShow());
    }

    norvo::NorvoGameManager* host = nullptr;
    std::unique_ptr<WatchedAdModule> watched;
    engine::EventToken skips;
    int skipped = 0;
    engine::Button* button = nullptr;
    UIIngameRewardedAdButton* adButton = nullptr;
};

// Runs the three ways an ad can end through the same fixture. Only "watch" may raise the skip
// count and move the game to victory, but all three must end with no listener left.
TEST_F(RewardedAdButtonTest, OnlyAWatchedAdSkipsTheLevelAndEveryRequestLetsGoOfTheAdModule) {
    struct Case {
        const char* userAction;
        bool reward;
    };
    for (const Case c : {Case{"watch", true}, Case{"closeEarly", false}, Case{"displayFails", false}}) {
        SCOPED_TRACE(c.userAction);
        // The "watch" round leaves the game in GameOverVictory, so state, count and placements are
        // reset for each round.
        host->GameStateManager()->SetCurrentState(norvo::GameState::CoreGame);
        skipped = 0;
        watched->shown.clear();
        // The round before used up its ad; the script's default lets the reload answer, so a new
        // one can be waited for.
        ASSERT_TRUE(Ready());
        Script(c.userAction);
        button->Press();
        EXPECT_TRUE(adButton->IsWaitingForDismissal());
        EXPECT_EQ(Listening(), 2u);
        // A second press while the ad is on screen asks for nothing more.
        button->Press();
        EXPECT_EQ(watched->shown, std::vector<std::string>{"SkipLevel"});

        EXPECT_TRUE(StepUntil([&] { return !adButton->IsWaitingForDismissal(); }));
        // Extra frames after the wait ends give a stray or doubled reward the chance to show
        // itself before the count is checked.
        engine.StepFrames(3);
        EXPECT_EQ(skipped, c.reward ? 1 : 0);
        EXPECT_EQ(State(), c.reward ? norvo::GameState::GameOverVictory : norvo::GameState::CoreGame);
        EXPECT_EQ(Listening(), 0u);
    }
}

TEST_F(RewardedAdButtonTest, AnAdThatNeverAnswersKeepsTheButtonWaitingUntilItIsDestroyed) {
    UseUpTheLoadedAd();
    // The ad just watched belonged to "Other", so it must not have skipped the level.
    ASSERT_EQ(skipped, 0);
    button->Press();
    // No ad is loaded and no load will answer, so nothing can end the request; the second press
    // must find the button still waiting and ask for nothing.
    engine.StepFrames(200);
    button->Press();
    EXPECT_EQ(watched->shown, std::vector<std::string>{"SkipLevel"});
    EXPECT_TRUE(adButton->IsWaitingForDismissal());
    EXPECT_EQ(Listening(), 2u);

    // Another placement's ad ending with its reward is not this button's.
    host->AdManager()->CallbackRewardedAdRewarded("Other", RewardedUnit());
    host->AdManager()->CallbackRewardedAdFinished("Other", RewardedUnit());
    engine.StepFrames(3);
    EXPECT_TRUE(adButton->IsWaitingForDismissal());
    EXPECT_EQ(skipped, 0);

    // Destroying the object while the request is open is the only way out here, and it must
    // release both listeners without a finish event.
    engine.GetWorld().Destroy(adButton->GetGameObject());
    engine.StepFrames(2);
    EXPECT_EQ(Listening(), 0u);
    // A late answer reaches no one.
    host->AdManager()->CallbackRewardedAdRewarded("SkipLevel", RewardedUnit());
    host->AdManager()->CallbackRewardedAdFinished("SkipLevel", RewardedUnit());
    engine.StepFrames(3);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(State(), norvo::GameState::CoreGame);
}

TEST_F(RewardedAdButtonTest, InDevelopmentModeThePressGivesTheRewardWithoutAnAd) {
    adButton->developmentMode = true;
    button->Press();
    // No frame is stepped between the press and these checks, so the reward has to be applied
    // within the press itself.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(State(), norvo::GameState::GameOverVictory);
    EXPECT_TRUE(watched->shown.empty());
    EXPECT_EQ(Listening(), 0u);
}

}  // namespace
}  // namespace quendle
