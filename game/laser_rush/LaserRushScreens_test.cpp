#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/laser_rush/LaserRushBarUI.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/laser_rush/LaserRushLevelEndPopup.h"
#include "game/laser_rush/LaserRushProgressPopup.h"
#include "game/meta/levelend/LevelEndPopup.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/profile/InternetReachability.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

using testing::StandInPopup;

// An ad service whose readiness the test sets; a shown video ends when the test says.
class ScriptedAds final : public AdvertisementController {
public:
    bool loaded = false;
    std::vector<std::string> shown;
    bool IsRewardedVideoLoaded() const override { return loaded; }
    void ShowRewardedVideo(const std::string& location) override { shown.push_back(location); }
    // The reward comes before the close, the order the popup depends on: it notes the reward and
    // decides at the close.
    void Finish(bool rewarded) {
        if (rewarded) {
            OnRewardedAdRewarded.Invoke();
        }
        OnRewardedAdClosed.Invoke();
    }
};

// The booted game in its menu, with scripted ads, a reachability the test sets and a stand-in
// store page. The laser rush stays off; the tests open its screens as the event would.
class LaserRushScreensTest : public ::testing::Test, public testing::GameHarness {
protected:
    LaserRushScreensTest() {
        StandInPopup::Opened = &standIns;
        // The reporter reads the member at every call, so a test can change the reachability after
        // the game has booted.
        InternetReachability::SetReporter([this] { return reachability; });
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        ControllerManager& locator = *ControllerManager::Instance();
        ads = &locator.GetGameObject().AddComponent<ScriptedAds>();
        // The offer popup takes its ad controller from the locator in Awake, so the swap has to be
        // made before an offer opens.
        locator.AdvertisementController = *ads;
        testing::UseStandIn(engine.GetWorld().Templates(), Popups().StorePage, "StorePage");
        Seconds(1.5);
    }
    ~LaserRushScreensTest() override {
        // The pointer and the reporter both lead to members of this fixture and outlive it, so
        // they are cleared here; otherwise a later test would reach a destroyed object.
        StandInPopup::Opened = nullptr;
        InternetReachability::SetReporter({});
    }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    SessionDataController& Session() const { return *ControllerManager::Instance()->SessionDataController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    const LaserRushController& Rush() const { return *ControllerManager::Instance()->LaserRushController; }
    template <class T>
    T* Active() const {
        // Gives null when the active popup is of another type, which is why the tests assert the
        // result before using it.
        return dynamic_cast<T*>(Popups().GetCurrentActivePopup());
    }
    // Turns seconds into frames of 0.01 s; adding 0.5 rounds to the nearest count instead of
    // cutting off, so 0.5 s gives 50 frames and 1.5 s gives 150.
    void Seconds(double seconds) { engine.StepFrames(static_cast<int>(seconds / 0.01 + 0.5)); }
    engine::InputResult Press(const std::string& pathBelowPopup) {
        // The path is built from the active popup, so one must be open when this is called.
        return ui.Click(engine::WidgetTree::PathOf(Popups().GetCurrentActivePopup()->GetGameObject()) + "/" +
                        pathBelowPopup);
    }
    LaserRushLevelEndPopup* Offer() {
        // Set before the popup opens, because its Start reads the session's tier to choose the
        // medal.
        Session().SetCurrentLaserRushTier(LaserRushTiers::OneLaser);
        Popups().ShowLaserRushLevelEndPopup(
            std::make_shared<LaserRushLevelEndPopupArgs>([this] { ++continued; }, [this] { ++gaveUp; }));
        // Time for the popup to scale in, after which the bottom panel has been shown or left
        // hidden.
        Seconds(0.5);
        return Active<LaserRushLevelEndPopup>();
    }

    engine::UiSystem ui{engine};
    ScriptedAds* ads = nullptr;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> standIns;
    int continued = 0;
    int gaveUp = 0;
};

TEST_F(LaserRushScreensTest, TheProgressPopupColoursTheTiersReachedAndShowsTheSwitchedOffMedalsAndLasers) {
    const engine::Color achieved = engine::Color::FromBytes(140, 176, 66, 255);
    const engine::Color unachieved = engine::Color::FromBytes(74, 74, 74, 255);
    struct Case {
        LaserRushTiers tier;
        // Expected bar value, which for TwoLaser comes from the second entry of the popup's scene
        // data.
        float fill;
        int achievedTiers;
    };
    for (const Case c : {Case{LaserRushTiers::NoLaser, 0.0f, 0}, Case{LaserRushTiers::TwoLaser, 0.667f, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        User().SetLaserRushTier(c.tier);
        // Declared inside the loop, so each case counts its own close from zero.
        int closed = 0;
        Popups().ShowLaserRushProgressPopup(std::make_shared<PopupArgs>(nullptr, [&closed] { ++closed; }));
        Seconds(0.5);
        LaserRushProgressPopup* popup = Active<LaserRushProgressPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->_laserRushProgressImage->FillAmount(), c.fill);
        for (int i = 0; i < LaserRushProgressPopup::TierCount; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            // Slots count from 0 here, so with two achieved tiers slots 0 and 1 are coloured and
            // slot 2 is not.
            EXPECT_EQ(popup->_laserRushTierBackgrounds[slot]->GetColor(),
                      i < c.achievedTiers ? achieved : unachieved);
            ASSERT_NE(popup->_laserRushMedalImages[slot]->GetSprite(), nullptr);
            EXPECT_EQ(popup->_laserRushMedalImages[slot]->GetSprite(), Rush()._laserRushMedalSprites.front());
            // The controller grants no lasers at any tier, so even reached tiers read x0.
            EXPECT_EQ(popup->_laserRushLaserTexts[slot]->GetText(), "x0");
        }
        EXPECT_EQ(Press("Body/OkayButton"), engine::InputResult::Handled);
        Seconds(0.5);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Popups().IsPopupActive());
    }
}

TEST_F(LaserRushScreensTest, OfflineTheVideoOfferKeepsTheMiddleWarnsAndStaysClickable) {
    // Has to be set before the offer opens, since the popup chooses its middle offer once, in
    // Awake.
    reachability = NetworkReachability::NotReachable;
    LaserRushLevelEndPopup* popup = Offer();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVideoInMiddle());
    EXPECT_TRUE(popup->_continueWithVideoParentMiddle->ActiveSelf());
    EXPECT_FALSE(popup->_continueWithGoldParentMiddle->ActiveSelf());
    EXPECT_TRUE(popup->_continueWithGoldParentBottom->ActiveSelf());
    EXPECT_EQ(popup->_continueWithGoldAmountTextBottom->GetText(), "100");
    // The panel comes in although no video is loaded, because here it holds the gold offer.
    EXPECT_TRUE(popup->_panelBottom->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->_internetWarningParent->ActiveSelf());
    EXPECT_EQ(popup->_laserRushMedalImage->GetSprite(), Rush()._laserRushMedalSprites.front());
    // The second click matters: it is handled the same way only if the first one released the
    // click flag after the warning.
    for (int click = 0; click < 2; ++click) {
        EXPECT_EQ(Press("Body/ContinueWithVideoMiddle"), engine::InputResult::Handled);
        EXPECT_TRUE(popup->_internetWarningParent->ActiveSelf());
        EXPECT_TRUE(ads->shown.empty());
    }
    // Back online with a video: the same offer now plays it, and its reward continues.
    ads->loaded = true;
    // The click asks the ad service whether a video is loaded and does not look at the network, so
    // the reachability can stay as it is.
    EXPECT_EQ(Press("Body/ContinueWithVideoMiddle"), engine::InputResult::Handled);
    EXPECT_EQ(ads->shown, std::vector<std::string>{"EndGame"});
    // The button still takes the press while the video runs, but the click flag stops it there, so
    // the list of shown videos stays at one.
    EXPECT_EQ(Press("Body/ContinueWithVideoMiddle"), engine::InputResult::Handled);
    EXPECT_EQ(ads->shown.size(), 1u);
    ads->Finish(true);
    Seconds(0.5);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(gaveUp, 0);
    EXPECT_FALSE(Popups().IsPopupActive());
    // No listener is left, so the closed popup has removed its handler from the ad service.
    EXPECT_EQ(ads->OnRewardedAdClosed.Count(), 0);
}

TEST_F(LaserRushScreensTest, AVideoClosedWithoutItsRewardGivesUpOnceEvenIfItAnswersAgain) {
    ads->loaded = true;
    LaserRushLevelEndPopup* popup = Offer();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVideoInMiddle());
    EXPECT_EQ(Press("Body/ContinueWithVideoMiddle"), engine::InputResult::Handled);
    // The unrewarded close gives up and marks the popup finished. It still hears the second answer
    // and notes the reward, but the finished flag turns that close away, so nothing continues.
    ads->Finish(false);
    ads->Finish(true);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(continued, 0);
}

TEST_F(LaserRushScreensTest, OnlineWithoutAVideoGoldTakesTheMiddleAndAVideoReadyLaterIsHeardAtTheBottom) {
    // The fixture starts online with no video loaded, the one combination that puts gold in the
    // middle.
    LaserRushLevelEndPopup* popup = Offer();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsVideoInMiddle());
    EXPECT_TRUE(popup->_continueWithGoldParentMiddle->ActiveSelf());
    EXPECT_EQ(popup->_continueWithGoldAmountTextMiddle->GetText(), "100");
    EXPECT_TRUE(popup->_continueWithVideoParentBottom->ActiveSelf());
    // No video when the popup came in: the bottom panel stays away.
    EXPECT_FALSE(popup->_panelBottom->GetGameObject().ActiveSelf());
    ads->loaded = true;
    // Called directly because the hidden bottom panel offers nothing to click.
    popup->OnBottomContinueButtonClicked();
    ASSERT_EQ(ads->shown.size(), 1u);
    // The popup did not subscribe in Start, so this reward reaches it only because the bottom
    // click subscribed before showing the video.
    ads->Finish(true);
    Seconds(0.5);
    EXPECT_EQ(continued, 1);
}

TEST_F(LaserRushScreensTest, GoldContinuesWithThePriceOrGoesThroughTheStoreBackToTheSameOffer) {
    User().SetGold(150);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Press("Body/ContinueWithGoldMiddle"), engine::InputResult::Handled);
    Seconds(0.5);
    // 150 gold less the price of 100.
    EXPECT_EQ(User().GetGold(), 50);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Popups().IsPopupActive());

    // The 50 gold left do not cover the price, so this click leads to the store and takes nothing.
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Press("Body/ContinueWithGoldMiddle"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_EQ(standIns, std::vector<std::string>{"StorePage"});
    EXPECT_EQ(User().GetGold(), 50);
    // Closing the store page with its action runs the reopen step that the offer passed along.
    Active<StandInPopup>()->CloseWithAction();
    Seconds(0.5);
    ASSERT_NE(Active<LaserRushLevelEndPopup>(), nullptr);
    User().SetGold(100);
    EXPECT_EQ(Press("Body/ContinueWithGoldMiddle"), engine::InputResult::Handled);
    Seconds(0.5);
    // The second continue comes from the reopened offer, which shows that it carries the original
    // callbacks.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(User().GetGold(), 0);

    // Without a store page the offer comes back and can still be taken once the gold is there.
    Popups().StorePage.clear();
    // The last purchase left 0 gold, so this offer also takes the store path.
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Press("Body/ContinueWithGoldMiddle"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_NE(Active<LaserRushLevelEndPopup>(), nullptr);
    User().SetGold(100);
    EXPECT_EQ(Press("Body/ContinueWithGoldMiddle"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_EQ(continued, 3);
}

TEST_F(LaserRushScreensTest, CloseKeepsTheBackdropAndQueuesTheLevelFailedPopup) {
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    Seconds(0.5);
    LevelEndPopup* failed = Active<LevelEndPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->Type(), LevelEndPopupType::LevelFail);
    // The close button runs neither callback; the level-failed popup alone follows.
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(gaveUp, 0);
}

TEST_F(LaserRushScreensTest, TheMenuKeepsTheMedalButtonHiddenWhichOnceShownOpensTheProgressAndFliesAMedal) {
    LaserRushBarUI* bar = engine.GetWorld().FindObjectOfType<LaserRushBarUI>(true);
    ASSERT_NE(bar, nullptr);
    // The bar exists in the menu but is inactive, so the test has to switch it on itself below.
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());

    // As the event would when switched on.
    Session().SetShouldLaserRushWarningShow(true);
    bar->GetGameObject().SetActive(true);
    // One frame for the newly activated bar to take up its medal and the warning flag.
    engine.Step();
    EXPECT_EQ(bar->_laserRushMedalImage->GetSprite(), Rush()._laserRushMedalSprites.front());
    EXPECT_TRUE(bar->_laserRushWarning->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui.Click("MenuCanvas/LaserRushBarUI/LaserRushBarButton"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_FALSE(bar->_laserRushWarning->GetGameObject().ActiveSelf());
    // Pressing the button clears the flag in the session as well as the badge on screen.
    EXPECT_FALSE(Session().ShouldLaserRushWarningShow());
    ASSERT_NE(Active<LaserRushProgressPopup>(), nullptr);
    Popups().CloseActivePopupImmediate(nullptr);

    // The medal waits for the gold still flying in, then lands on the button and stays.
    bar->_collectGoldItemParent->SetActive(true);
    bar->CollectLaserRushMedal();
    // Long enough for a medal to land, as the shorter wait below shows; the target staying empty
    // is therefore due to the active gold parent.
    Seconds(1.5);
    engine::Transform& target = bar->_collectLaserRushMedalItemTarget->GetTransform();
    EXPECT_EQ(target.ChildCount(), 0);
    bar->_collectGoldItemParent->SetActive(false);
    Seconds(1.0);
    ASSERT_EQ(target.ChildCount(), 1);
    // The medal stays as a child of the target, and its position is compared in x and y with a
    // small tolerance for the end of the flight.
    const engine::Vector3 landed = target.GetChild(0).Position();
    EXPECT_NEAR(landed.x, target.Position().x, 1e-3);
    EXPECT_NEAR(landed.y, target.Position().y, 1e-3);
}

}  // namespace
}  // namespace quendle
