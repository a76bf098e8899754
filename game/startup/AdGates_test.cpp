#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/core/ObjectRef.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "framework/core/IAdManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/StepServices.h"
#include "framework/platform/FrameworkTestSupport.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/DebugOptions.h"
#include "game/glue/GatedAdvertisementController.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/SubscriptionOfferPopupArgs.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestReward.h"
#include "game/meta/quests/RewardController.h"
#include "game/meta/quests/RewardedVideoLimitUI.h"
#include "game/store/SubscriptionBaseOfferPopup.h"
#include "plugins/VeltoLogController.h"
#include "tests/harness/GameHarness.h"
#include "web3/OvoPlatformController.h"

namespace quendle {
namespace {

constexpr const char* OfferTemplate = "TestMembershipOffer";

// A membership offer as the gates see it: only its class matters.
class TestMembershipOffer final : public SubscriptionBaseOfferPopup {
public:
    // The template built in Boot has no price labels, so there is nothing to write here.
    void UpdatePriceTexts() override {}
};

// The booted game with its own ad gates; with the publisher peer the framework starts and the
// ads load from the ad-mediation stand-in, without it the framework never starts.
class AdGatesTest : public ::testing::Test, public testing::GameHarness {
protected:
    // Filled only by Boot(true). It belongs to the fixture and not to Boot, so the peer stays
    // alive for the whole test body.
    std::optional<norvo::testing::PublisherPeer> publisher;

    // Settings are process-wide, so a file installed by Boot(true) would otherwise reach the next
    // test.
    ~AdGatesTest() override { engine::Settings::Reset(); }

    // Everything the game reads at start is laid down before engine.Boot: remote values, settings,
    // stored acceptance and the offer template. A failed ASSERT leaves only this method, not the
    // test that called it, so callers wrap it in ASSERT_NO_FATAL_FAILURE to avoid going on with
    // null pointers.
    void Boot(bool framework) {
        // The framework's own interstitial rules let every request through, as remote values an
        // earlier run activated: what is left to decide is the game's gates.
        const std::filesystem::path activated = DataFolder() / device::LocalRemoteConfig::ActivatedFile;
        std::filesystem::create_directories(activated.parent_path());
        ASSERT_TRUE(engine::Files::WriteAllText(
            activated,
            R"({"secondsBeforeFirstInterstitialFirstSession": 0, "secondsBeforeFirstInterstitial": 0,
                           "secondsNeededForNextInterstitial": 0, "interstitialAfterLevel": 0,
                           "interstitialAdFrequency": -1, "skipAfterRewarded": false})"));
        if (framework) {
            publisher.emplace();
            norvo::testing::PublisherPeer::StoreAcceptance(preferences);
            // SettingsMember gives one member of a JSON object, so the braces are added here to
            // make it a whole document. The peer has to exist by then, since the text is taken
            // from it.
            engine::Settings::UseFile(
                engine::SettingsFile::FromText("{" + publisher->SettingsMember() + "}", "test").Value());
        }
        InstallGame();
        engine.GetWorld().Templates().Register(OfferTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().StretchToParent();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<TestMembershipOffer>();
        });
        engine.Boot("StarterScene");
        ASSERT_GT(FramesUntilScene(MenuSceneName), 0);
        host = norvo::NorvoGameManager::Instance();
        ControllerManager* locator = ControllerManager::Instance();
        // The locator hands out the controller under a more general type. The cast gives null if
        // another implementation is installed, and the assertion stops the boot there.
        ads = dynamic_cast<GatedAdvertisementController*>(locator->AdvertisementController.Get());
        ASSERT_NE(ads, nullptr);
        user = locator->UserController.Get();
        popups = locator->PopupController.Get();
        // Makes the popup controller use the template registered above, so a membership offer can
        // be opened without the real popup's layout.
        popups->SubscriptionBasicOfferPopup = OfferTemplate;
        // With the framework on, a test begins with both an interstitial and a rewarded video
        // loaded. A refusal seen later then comes from a gate and not from an ad that was still
        // loading.
        if (framework) {
            ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return host->Started(); }));
            ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return Social().IsInitialized(); }));
            ASSERT_TRUE(norvo::testing::StepUntil(
                engine, [&] { return ads->IsInterstitialLoaded() && ads->IsRewardedVideoLoaded(); }));
        }
    }

    // The cast is to a reference, so a different service throws std::bad_cast instead of giving
    // null. It also works while the framework has not started, which the test without the
    // publisher relies on.
    device::LocalAdMediation& Mediation() const {
        return dynamic_cast<device::LocalAdMediation&>(*host->Services()->adMediation);
    }
    device::LocalSocialSdk& Social() const {
        return dynamic_cast<device::LocalSocialSdk&>(*host->Services()->socialSdk);
    }
    // The stand-in's calls of that name after `from` calls of its record.
    std::vector<engine::JsonValue> MediationCalls(const std::string& name, std::size_t from) const {
        std::vector<engine::JsonValue> found;
        const auto calls = Mediation().Record().Calls();
        // A caller passes the record's size taken earlier. With 12 calls recorded at that time,
        // the search begins at index 12, the first new call; if nothing was added, the result is
        // empty.
        for (std::size_t i = from; i < calls.size(); ++i) {
            if (calls[i]["call"].get<std::string>() == name) {
                found.push_back(calls[i]);
            }
        }
        return found;
    }
    // The parameter `key` of the app events of that name after `from` calls of the social SDK's
    // record.
    std::vector<std::string> AppEvents(const std::string& name, const std::string& key,
                                       std::size_t from) const {
        std::vector<std::string> values;
        const auto calls = Social().Record().Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            // The event name is looked at only on LogAppEvent entries. Matches keep the order of
            // the record, so comparing the result with a vector checks number and order at once.
            if (calls[i]["call"].get<std::string>() == "LogAppEvent" && calls[i]["name"] == name) {
                values.push_back(calls[i]["parameters"][key].get<std::string>());
            }
        }
        return values;
    }
    // The step after the close gives the engine a frame to settle before the next case opens a
    // popup or asks the gates.
    void ClosePopups() {
        popups->CloseActivePopupImmediate(nullptr);
        engine.Step();
    }

    // None of these four is owned here; they are null until Boot sets them. A game restart
    // destroys the controller behind `ads`, so that pointer must not be used afterwards.
    norvo::NorvoGameManager* host = nullptr;
    GatedAdvertisementController* ads = nullptr;
    UserController* user = nullptr;
    PopupController* popups = nullptr;
};

// OtherPopup is there to show that a popup as such does not block an interstitial, only the
// membership offer does.
enum class OnScreen { Nothing, OtherPopup, MembershipOffer };

// Each row is checked twice: by asking the gates, and by requesting both ads and reading what
// reached the mediation and social records. An offer on screen holds back only the interstitial,
// so that row still expects a banner.
TEST_F(AdGatesTest, BannersAndInterstitialsPassOnlyPastLevelTenWithAdsAndNoMembershipOfferOnScreen) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    struct Case {
        const char* name;
        int level;
        bool removedByPurchase;
        bool removedByMembership;
        OnScreen popup;
        bool banner;
        bool interstitial;
    };
    // Each interstitial that is shown ends before the next case, so the next one may load; the
    // run's first-interstitial flag turns with the first request that passes and stays.
    bool passedBefore = false;
    for (const Case& c : {
             // Level 10 is refused and level 11 passes, so the bound is strictly above ten. The
             // ad-removal rows use level 30 so that the level cannot be the reason for their
             // refusal.
             Case{"level 10", 10, false, false, OnScreen::Nothing, false, false},
             Case{"bought ad removal", 30, true, false, OnScreen::Nothing, false, false},
             Case{"membership ad removal", 30, false, true, OnScreen::Nothing, false, false},
             Case{"membership offer", 30, false, false, OnScreen::MembershipOffer, true, false},
             Case{"level 11", 11, false, false, OnScreen::Nothing, true, true},
             Case{"another popup", 30, false, false, OnScreen::OtherPopup, true, true},
         }) {
        SCOPED_TRACE(c.name);
        // The profile carries over from row to row, so all three values are written each time,
        // including the false ones.
        user->SetUserLevel(c.level);
        user->SetAdsRemoved(c.removedByPurchase);
        user->SetAdsRemovedSubscription(c.removedByMembership);
        if (c.popup == OnScreen::OtherPopup) {
            popups->ShowSettingsPopup();
        } else if (c.popup == OnScreen::MembershipOffer) {
            popups->ShowSubscriptionBasicOfferPopup(std::make_shared<SubscriptionOfferPopupArgs>(nullptr));
        }
        engine.Step();
        // Waiting for a loaded ad makes a refusal the gates' doing. It also comes before the two
        // marks below, so calls made while loading are not counted for this row.
        ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return ads->IsInterstitialLoaded(); }));
        const std::size_t mediationFrom = Mediation().Record().Calls().size();
        const std::size_t socialFrom = Social().Record().Calls().size();

        EXPECT_EQ(ads->IsBannerShowAvailable(), c.banner);
        EXPECT_EQ(ads->IsInterstitialShowAvailable(), c.interstitial);
        ads->ShowBanner();
        ads->ShowInterstitial();
        engine.StepFrames(5);

        // Either call proves that a banner was asked for: one may be created, or one left from an
        // earlier row shown again.
        EXPECT_EQ(MediationCalls("CreateBanner", mediationFrom).size() +
                          MediationCalls("ShowBanner", mediationFrom).size() >
                      0,
                  c.banner);
        EXPECT_EQ(MediationCalls("ShowInterstitial", mediationFrom).size(), c.interstitial ? 1U : 0U);
        // The banner is requested first, so the level 11 row expects show_banner and then
        // show_interstitial. The membership offer row expects show_banner alone, and a row with
        // both refused expects an empty list.
        std::vector<std::string> states;
        if (c.banner) {
            states.push_back("show_banner");
        }
        if (c.interstitial) {
            states.push_back("show_interstitial");
        }
        EXPECT_EQ(AppEvents("advertisement", "state", socialFrom), states);
        // Stays false through the first four rows, turns true at level 11 and remains so. Moving a
        // passing row further up changes what the rows after it expect.
        passedBefore = passedBefore || c.interstitial;
        EXPECT_EQ(ads->IsFirstInterstitialShown(), passedBefore);
        // Clears the screen for the next row; a membership offer left open would block its
        // interstitial.
        ads->HideBanner();
        ClosePopups();
    }
}

// The level is set past the bound, so the refusals here come from the framework not having
// started.
TEST_F(AdGatesTest, BeforeTheFrameworkStartsNothingIsAskedOrShownAndHidingOnlyLogs) {
    ASSERT_NO_FATAL_FAILURE(Boot(false));
    user->SetUserLevel(30);
    // Gives the framework a hundred frames in which it could start, so the assertion below is more
    // than a check of the first moment.
    engine.StepFrames(100);
    ASSERT_FALSE(host->Started());
    const std::size_t from = Mediation().Record().Calls().size();
    EXPECT_FALSE(ads->IsInterstitialLoaded());
    EXPECT_FALSE(ads->IsRewardedVideoLoaded());
    EXPECT_FALSE(ads->IsBannerShowAvailable());
    EXPECT_FALSE(ads->IsInterstitialShowAvailable());
    ads->ShowBanner();
    ads->ShowInterstitial();
    ads->ShowRewardedVideo("EndGame");
    ads->HideBanner();
    engine.StepFrames(5);
    // Compares the size of the whole record instead of searching by name, so a mediation call of
    // any kind fails the test, one from HideBanner included.
    EXPECT_EQ(Mediation().Record().Calls().size(), from);
    EXPECT_FALSE(ads->IsFirstInterstitialShown());
    // "EndGame" is the location that gets a day stamp once the framework runs. Here the request
    // stops earlier, so the profile keeps its zero.
    EXPECT_EQ(user->GetRewardedReviveLastWatch(), 0);
    // Ad removal is the profile's, framework or not.
    user->SetAdsRemovedSubscription(true);
    EXPECT_TRUE(ads->IsAdsRemoved());
}

// Level 1 and both kinds of ad removal would each stop a banner or an interstitial. Setting them
// all together shows that rewarded videos consult none of them.
TEST_F(AdGatesTest, RewardedVideosPassWithoutLevelOrAdRemovalAndOnlyTheExactEndGameIsStamped) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    user->SetUserLevel(1);
    user->SetAdsRemoved(true);
    user->SetAdsRemovedSubscription(true);
    int rewarded = 0;
    int closed = 0;
    ads->OnRewardedAdRewarded.Add([&] { ++rewarded; });
    ads->OnRewardedAdClosed.Add([&] { ++closed; });
    const int today = ControllerManager::Instance()->TimeController->GetPassedDaysUntilNow();
    // The location is compared exactly: lower case or a trailing space is enough to leave the day
    // unstamped, though the video is still shown and reported under the text as given.
    for (const auto& [location, stamped] : std::vector<std::pair<std::string, bool>>{
             {"endgame", false}, {"EndGame ", false}, {"Life", false}, {"EndGame", true}}) {
        SCOPED_TRACE(location);
        // Clears the stamp so that each row shows only its own effect.
        user->SetRewardedReviveLastWatch(0);
        rewarded = closed = 0;
        // The previous row used up its video, so the next one has to load before it can be
        // requested.
        ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return ads->IsRewardedVideoLoaded(); }));
        const std::size_t mediationFrom = Mediation().Record().Calls().size();
        const std::size_t socialFrom = Social().Record().Calls().size();
        ads->ShowRewardedVideo(location);
        // Stamped before the ad is on screen.
        EXPECT_EQ(user->GetRewardedReviveLastWatch(), stamped ? today : 0);
        // Waits for the close and not for the reward, so both counters are final when compared and
        // a second notice of either kind would show as 2.
        ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return closed > 0; }));
        EXPECT_EQ(rewarded, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(MediationCalls("ShowRewardedAd", mediationFrom).size(), 1U);
        EXPECT_EQ(AppEvents("advertisement", "state", socialFrom), std::vector<std::string>{"show_rewarded"});
        EXPECT_EQ(AppEvents("rewardedVideo", "rewardedVideoShowLocation", socialFrom),
                  std::vector<std::string>{location});
    }
}

// Runs the offer from the button in the popup to the callback that continues the level, with no
// direct call to the ad controller.
TEST_F(AdGatesTest, TheNoMovesVideoOfferContinuesTheLevelThroughTheGatesAndTheStandInsWatchedVideo) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    user->SetUserLevel(1);
    user->SetGold(0);
    // Zero is not today's day number, so the day's offer is still open. The same field is expected
    // to hold today at the end.
    user->SetRewardedReviveLastWatch(0);
    int continued = 0;
    int gaveUp = 0;
    // The first callback continues the level and the second gives it up; exactly one of them is
    // expected to run.
    popups->ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>([&] { ++continued; }, [&] { ++gaveUp; }, 1));
    engine.StepFrames(100);
    const std::size_t from = Mediation().Record().Calls().size();
    engine::UiSystem ui{engine};
    ASSERT_NE(popups->GetCurrentActivePopup(), nullptr);
    // The path is built from the popup that is really open, so the click does not depend on where
    // in the widget tree it was placed. Handled confirms that something took the click.
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(popups->GetCurrentActivePopup()->GetGameObject()) +
                       "/Body/MidVideoButton"),
              engine::InputResult::Handled);
    // Ends on either callback, so giving up by mistake shows in the counts below and not as a
    // timeout.
    ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return continued + gaveUp > 0; }));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(gaveUp, 0);
    const auto shows = MediationCalls("ShowRewardedAd", from);
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_EQ(shows[0]["userAction"], "watch");
    // The offer is used for today.
    EXPECT_EQ(user->GetRewardedReviveLastWatch(),
              ControllerManager::Instance()->TimeController->GetPassedDaysUntilNow());
}

// Calls the ad module's callbacks directly, with no ad on screen, to see what the game's
// controller passes on for each one.
TEST_F(AdGatesTest, TheAdModulesNoticesAreRelayedTheInterstitialLoadOneFrameLater) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    norvo::IAdManager& module = *host->AdManager();
    int loaded = 0;
    int rewarded = 0;
    int closed = 0;
    ads->OnInterstitialAdLoaded.Add([&] { ++loaded; });
    ads->OnRewardedAdRewarded.Add([&] { ++rewarded; });
    ads->OnRewardedAdClosed.Add([&] { ++closed; });

    module.CallbackInterstitialAdLoaded("Default", "unit");
    // No frame has run since the callback, so the load notice must still be held back. The reward
    // and close notices further down are checked without a step, because they are relayed within
    // the call.
    EXPECT_EQ(loaded, 0);
    engine.StepFrames(2);
    EXPECT_EQ(loaded, 1);
    module.CallbackRewardedAdRewarded("Life", "unit");
    EXPECT_EQ(rewarded, 1);
    // Reward and close are separate notices: neither may raise the other, which the counts after
    // each callback confirm.
    EXPECT_EQ(closed, 0);
    module.CallbackRewardedAdDismissed("Life", "unit");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);

    // The web3 SDK has no platform login in this run: it holds the widgets' move for its start.
    ASSERT_FALSE(omnara::OvoPlatformController::LoggedIn());
    module.CallbackBannerVisibilityChanged(true);
    EXPECT_TRUE(log.Contains("holding AdjustHeightForBanner"));
    // Checked between the two callbacks, so the reset line can only come from the banner being
    // hidden.
    EXPECT_FALSE(log.Contains("holding ResetOmnaraUI"));
    module.CallbackBannerVisibilityChanged(false);
    EXPECT_TRUE(log.Contains("holding ResetOmnaraUI"));

    // With the key deleted, the fallback of -1 would appear if dismissing the interstitial wrote
    // nothing. No frame runs between the callback and the comparison, so both read the same moment
    // of the engine's clock.
    engine::Preferences::Current().DeleteKey(GatedAdvertisementController::LastAdWatchTimeKey);
    module.CallbackInterstitialAdDismissed("Default", "unit");
    EXPECT_EQ(engine::Preferences::Current().GetInt(GatedAdvertisementController::LastAdWatchTimeKey, -1),
              ControllerManager::Instance()->TimeController->GetClientUTCTimestamp());
    EXPECT_EQ(loaded, 1);
}

// The framework's host outlives a game restart while the game's controllers are rebuilt. An old
// controller still subscribed to the ad module would answer a notice as well.
TEST_F(AdGatesTest, AfterARestartOnlyTheNewGatesHearTheAdModule) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    // This reference turns null once the controller is destroyed, which the raw `ads` pointer
    // cannot show.
    const engine::ObjectRef<GatedAdvertisementController> first(ads);
    bool restarted = false;
    // The hook stays registered and runs on each frame, so the flag limits it to a single restart.
    engine.AddFrameHook(engine::FramePhase::Update, [&] {
        if (!restarted) {
            restarted = true;
            ControllerManager::Instance()->RestartGame();
        }
    });
    engine.Step();
    engine.Step();
    ASSERT_EQ(first.Get(), nullptr);
    ASSERT_GT(FramesUntilScene(MenuSceneName), 0);
    auto* second = dynamic_cast<GatedAdvertisementController*>(
        ControllerManager::Instance()->AdvertisementController.Get());
    ASSERT_NE(second, nullptr);
    int rewarded = 0;
    second->OnRewardedAdRewarded.Add([&] { ++rewarded; });
    // The studio logger on: each listening controller writes its line.
    velto::VeltoLogController::IsLoggingEnabled = true;
    // Uses a unit name found nowhere else in the test, so the log count below covers this notice
    // alone. Two listening controllers would write the line twice.
    host->AdManager()->CallbackRewardedAdRewarded("Life", "restart-unit");
    // The flag is static and would otherwise stay on for later tests.
    velto::VeltoLogController::IsLoggingEnabled = false;
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(log.Count("MAXOnRewardedVideoReceivedRewardEvent -> AdUnitId: restart-unit"), 1);
}

// Loads the menu afresh for each row and counts the interstitials it asks for by itself.
TEST_F(AdGatesTest, TheMenuAsksForOneInterstitialInALaterSessionAndNoneOnceItHasClosed) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    user->SetUserLevel(30);
    struct Case {
        const char* name;
        int sessions;
        bool closeDuringWait;
        std::size_t shown;
    };
    // In order: the first two leave the run's flag as it was, the third turns it, the fourth
    // finds it turned.
    for (const Case& c : {Case{"first session", 1, false, 0}, Case{"menu closed", 2, true, 0},
                          Case{"later session", 2, false, 1}, Case{"already shown", 2, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The session count can only be raised here, so the rows must not go from a higher number
        // to a lower one.
        while (user->GetSessionCount() < c.sessions) {
            user->IncreaseSessionCount();
        }
        ASSERT_TRUE(norvo::testing::StepUntil(engine, [&] { return ads->IsInterstitialLoaded(); }));
        const std::size_t from = Mediation().Record().Calls().size();
        ASSERT_TRUE(engine.Scenes().LoadScene(MenuSceneName));
        // Fifty frames fall inside the menu's wait: leaving at this point gives no request. The
        // hundred frames that follow are enough for a menu left open to make its request, as the
        // third row shows.
        engine.StepFrames(50);
        if (c.closeDuringWait) {
            ASSERT_TRUE(engine.Scenes().LoadScene(EmptySceneName));
        }
        engine.StepFrames(100);
        EXPECT_EQ(MediationCalls("ShowInterstitial", from).size(), c.shown);
    }
}

// Needs no Boot, since the height comes from the engine's screen values alone. The step is chosen
// by raw pixels and then scaled by dpi / 160: 721 pixels at 320 dpi takes the 90 step and gives 90
// * 2 = 180, and 400 at 80 dpi gives 32 * 0.5 = 16.
TEST_F(AdGatesTest, TheBannerHeightStepsAtFourHundredAndSevenHundredTwentyPixelsAndScalesWithDensity) {
    struct Case {
        int height;
        float dpi;
        float banner;
    };
    for (const Case& c : {Case{400, 160.0f, 32.0f}, Case{401, 160.0f, 50.0f}, Case{720, 160.0f, 50.0f},
                          Case{721, 160.0f, 90.0f}, Case{721, 320.0f, 180.0f}, Case{400, 80.0f, 16.0f}}) {
        SCOPED_TRACE(std::to_string(c.height) + " at " + std::to_string(c.dpi));
        engine.GetScreen().height = c.height;
        engine.GetScreen().dpi = c.dpi;
        EXPECT_FLOAT_EQ(GatedAdvertisementController::GetBannerHeight(), c.banner);
    }
}

TEST_F(AdGatesTest, AnAdRemovingGrantHidesTheBannerOnScreenAndNoneShowsAgain) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    user->SetUserLevel(30);
    for (const bool membership : {false, true}) {
        SCOPED_TRACE(membership ? "membership" : "bought");
        // Both flags are cleared because the first pass leaves ads removed, and the second could
        // not bring up a banner to hide.
        user->SetAdsRemoved(false);
        user->SetAdsRemovedSubscription(false);
        ads->ShowBanner();
        // Marked after the banner was requested, so the only ShowBanner call that could be found
        // later is one made after the grant.
        const std::size_t from = Mediation().Record().Calls().size();
        PurchaseReward reward;
        reward.IsRemoveAds = !membership;
        reward.IsRemoveAdsSubscription = membership;
        // The grant goes through the reward controller and not the profile's setters, as claiming
        // is what has to hide the banner.
        ControllerManager::Instance()->RewardController->ClaimPurchaseReward(reward);
        engine.StepFrames(5);
        EXPECT_EQ(MediationCalls("HideBanner", from).size(), 1U);
        ads->ShowBanner();
        engine.StepFrames(5);
        EXPECT_TRUE(MediationCalls("ShowBanner", from).empty());
    }
}

// The count lives in the player's profile, so no framework is needed.
TEST_F(AdGatesTest, TheDailyCountIsLoweredToZeroAtMostAndRefilledOnceADay) {
    ASSERT_NO_FATAL_FAILURE(Boot(false));
    int changes = 0;
    ads->OnRewardedVideoLimitChanged.Add([&] { ++changes; });
    // The remaining-count widget redraws on each change the debug option makes.
    engine::GameObject& widget = engine.GetWorld().CreateObject("RewardedVideoLimit");
    widget.AddComponent<engine::RectTransform>();
    RewardedVideoLimitUI& limitUi = widget.AddComponent<RewardedVideoLimitUI>();
    // The widget is built in code and not from a scene, so its text field is connected by hand
    // before the first step draws it.
    limitUi._remainingRewardedVideoLimitText =
        engine.GetWorld().CreateObject("Count", &widget).AddComponent<engine::Text>();
    user->SetRewardedVideoRemainingLimit(2);
    engine.Step();
    EXPECT_EQ(limitUi._remainingRewardedVideoLimitText->GetText(), "2");
    DebugOptions::DecreaseAdLimit();
    // Read without a step in between: the widget redraws during the change notice itself.
    EXPECT_EQ(limitUi._remainingRewardedVideoLimitText->GetText(), "1");
    ads->DecreaseRewardedVideoLimit();
    ads->DecreaseRewardedVideoLimit();
    EXPECT_EQ(user->GetRewardedVideoRemainingLimit(), 0);
    EXPECT_EQ(limitUi._remainingRewardedVideoLimitText->GetText(), "0");
    // Three decreases take the count from 2 to 1, then 0, then 0 again. The last changes no number
    // but still raises the notice.
    EXPECT_EQ(changes, 3);

    const int today = ControllerManager::Instance()->TimeController->GetPassedDaysUntilNow();
    // A check day equal to today means the refill was already given, so the count stays at zero.
    // With yesterday's number the refill happens and the day moves to today, which closes it until
    // tomorrow.
    user->SetRewardedVideoRemainingLimitCheckDay(today);
    ads->ResetRewardedVideoLimitIfNecessary();
    EXPECT_EQ(user->GetRewardedVideoRemainingLimit(), 0);
    user->SetRewardedVideoRemainingLimitCheckDay(today - 1);
    ads->ResetRewardedVideoLimitIfNecessary();
    EXPECT_EQ(user->GetRewardedVideoRemainingLimit(), GatedAdvertisementController::DailyRewardedVideoLimit);
    EXPECT_EQ(user->GetRewardedVideoRemainingLimitCheckDay(), today);
}

}  // namespace
}  // namespace quendle
