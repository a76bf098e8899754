#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/field/LevelController.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/meta/levelend/BrickPopup.h"
#include "game/meta/levelend/LevelEndContent.h"
#include "game/meta/levelend/LevelEndPopup.h"
#include "game/meta/levelend/RateUsPopup.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/BrickPopupArgs.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/RateUsPopupArgs.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/membership/SubscriptionBarUI.h"
#include "game/store/membership/SubscriptionContent.h"
#include "game/store/membership/SubscriptionOfferPopups.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

using testing::StandInPopup;

// Overrides the interstitial request with a counter, so a test can tell which exits ask for an ad.
class CountingAds final : public AdvertisementController {
public:
    int interstitials = 0;
    void ShowInterstitial() override { ++interstitials; }
};

// The booted game with its own level-end screens and rate-us popup, counted interstitials, and
// stand-ins for the brick-claim popup, the life popup and the membership offer.
class LevelEndTest : public ::testing::Test, public testing::GameHarness {
protected:
    LevelEndTest() {
        // The static pointer refers to this fixture's own vector, so the destructor has to clear
        // it before the vector goes.
        StandInPopup::Opened = &standIns;
        engine::Display::Reset();
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        engine.Step();
        ControllerManager& locator = *ControllerManager::Instance();
        ads = &locator.GetGameObject().AddComponent<CountingAds>();
        // LevelExit looks the ad controller up on the locator at each request, so replacing the
        // field here is enough for its calls to be counted.
        locator.AdvertisementController = *ads;
        engine::TemplateRegistry& templates = engine.GetWorld().Templates();
        testing::UseStandIn(templates, Popups().BrickPopup, "BrickPopup");
        testing::UseStandIn(templates, Popups().LifePopup, "LifePopup");
        testing::UseStandIn(templates, Popups().SubscriptionAdvancedOfferPopup,
                            "SubscriptionAdvancedOfferPopup");
        SceneAfterChange();
    }
    ~LevelEndTest() override { StandInPopup::Opened = nullptr; }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    LifeController& Lives() const { return *ControllerManager::Instance()->LifeController; }
    SessionDataController& Session() const { return *ControllerManager::Instance()->SessionDataController; }

    std::string ActiveScene() { return engine.Scenes().ActiveScene().name; }

    // What is on screen once the popups have settled: the level-end type and level, "RateUs", a
    // stand-in's kind, or "none".
    std::string Screen() {
        engine.StepFrames(40);
        Popup* active = Popups().GetCurrentActivePopup();
        if (auto* end = dynamic_cast<LevelEndPopup*>(active)) {
            // The array is indexed by the enum's numeric value, so its order has to match the
            // order of LevelEndPopupType.
            const char* kinds[] = {"LevelFail", "LevelSuccess", "LevelComing"};
            return std::string(kinds[static_cast<int>(end->Type())]) + ":" + std::to_string(end->Level());
        }
        if (dynamic_cast<RateUsPopup*>(active) != nullptr) {
            return "RateUs";
        }
        if (auto* standIn = dynamic_cast<StandInPopup*>(active)) {
            return standIn->Kind;
        }
        return "none";
    }

    // Sets the user's level before the gameplay scene loads, then returns that scene's controller.
    // The reference belongs to the loaded scene, so a test that plays again has to take the new
    // one.
    GamePlaySceneController& PlayLevel(int level) {
        User().SetUserLevel(level);
        ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
        EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
        // The loader's overlay has gone, so a press reaches the popups.
        SceneAfterChange();
        return *engine.GetWorld().FindObjectOfType<GamePlaySceneController>();
    }

    // The no-moves offer gives up by itself after 5.5 s, then the failed screen shows.
    void Lose(GamePlaySceneController& scene) {
        scene.LevelEndFlow->OnLevelFailed();
        engine.StepFrames(600);
    }

    // Presses a button of the popup on screen, as a player would.
    void Press(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(button->GetGameObject())),
                  engine::InputResult::Handled);
    }
    LevelEndPopup* EndPopup() const { return dynamic_cast<LevelEndPopup*>(Popups().GetCurrentActivePopup()); }
    // The scene a change under way leads to, once it has happened.
    std::string SceneAfterChange() {
        // A close hides the popup first.
        engine.StepFrames(30);
        // The loader is asked through the locator on every frame until it reports no change under
        // way; only then is the active scene's name meaningful.
        EXPECT_GT(FramesUntil([this] {
                      return !ControllerManager::Instance()->SceneLoadingController->IsChangingScene();
                  }),
                  0);
        return ActiveScene();
    }

    engine::UiSystem ui{engine};
    CountingAds* ads = nullptr;
    std::vector<std::string> standIns;
};

// Each row gives the level, the stored rating, the brick group and the chest flag, then the
// screens expected in order, the scene reached and the interstitials asked for on the way.
TEST_F(LevelEndTest, AWinRoutesToItsScreensInOrderAndTheMainButtonToItsScene) {
    struct Case {
        int level;
        bool rated;
        int brickGroup;
        bool chestWaits;
        std::vector<std::string> screens;
        std::string next;
        int interstitials;
    };
    const std::vector<Case> cases{
        {5, false, 0, false, {"LevelSuccess:5"}, "GameplayScene", 1},
        {19, false, 0, false, {"LevelSuccess:19"}, "MenuScene", 1},
        {5, false, 0, true, {"LevelSuccess:5"}, "MenuScene", 1},
        {7, false, 0, false, {"RateUs"}, "GameplayScene", 0},
        {7, true, 0, false, {"LevelSuccess:7"}, "GameplayScene", 1},
        {13, false, 1, false, {"RateUs", "BrickPopup"}, "GameplayScene", 0},
        {2, false, 1, false, {"LevelSuccess:2"}, "GameplayScene", 1},
        {3, false, 1, false, {"BrickPopup", "LevelSuccess:3"}, "GameplayScene", 1},
        {1200, false, 0, false, {"LevelComing:0"}, "GameplayScene", 0},
        {1200, false, 1, false, {"BrickPopup", "LevelComing:0"}, "GameplayScene", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " group " + std::to_string(c.brickGroup) +
                     (c.rated ? " rated" : "") + (c.chestWaits ? " chest" : ""));
        // The cases share one booted game, so each one sets the rating, the group and the lives
        // afresh instead of inheriting them from the row before.
        engine::Preferences::Current().SetInt(RateUsPopup::IsGameRatedKey, c.rated ? 1 : 0);
        User().SetBrickPopupABStatus(c.brickGroup);
        Lives().FullLife();
        GamePlaySceneController& scene = PlayLevel(c.level);
        // The flag is set once the level is loaded and cleared at the end of the case, so the next
        // row does not load its level with a chest still waiting.
        Session().SetShouldReturnMainMenuForChest(c.chestWaits);
        // The counter runs on over all cases, so only the difference from here belongs to this
        // one.
        const int before = ads->interstitials;
        scene.LevelEndFlow->OnLevelCompleted();
        for (std::size_t i = 0; i < c.screens.size(); ++i) {
            ASSERT_EQ(Screen(), c.screens[i]);
            // The last screen stays open for the checks and the final press below; the earlier
            // ones are closed here to bring up the next.
            if (i + 1 == c.screens.size()) {
                break;
            }
            if (auto* rate = dynamic_cast<RateUsPopup*>(Popups().GetCurrentActivePopup())) {
                Press(rate->LaterButton.Get());
            } else {
                dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup())->CloseWithAction();
            }
        }
        if (auto* rate = dynamic_cast<RateUsPopup*>(Popups().GetCurrentActivePopup())) {
            Press(rate->LaterButton.Get());
        } else if (LevelEndPopup* end = EndPopup()) {
            const bool toMenu = c.next == "MenuScene" && c.level != 1200;
            EXPECT_EQ(end->CheckReturnToMainMenuRequirements(), toMenu);
            // Home is hidden exactly when next leads to the menu itself.
            EXPECT_EQ(end->HomeButton->GetGameObject().ActiveSelf(), !toMenu);
            if (toMenu) {
                EXPECT_EQ(end->NextButton->GetComponent<engine::RectTransform>()->AnchoredPosition(),
                          LevelEndPopup::MenuNextButtonPosition);
            }
            Press(end->MainButton());
        } else {
            dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup())->CloseWithAction();
        }
        EXPECT_EQ(SceneAfterChange(), c.next);
        EXPECT_EQ(ads->interstitials - before, c.interstitials);
        Session().SetShouldReturnMainMenuForChest(false);
    }
}

// Replay with no lives closes the failed screen and opens the life popup. Where the player goes
// from there is decided when that popup closes, so the two halves differ only in whether a life
// was earned in between.
TEST_F(LevelEndTest, ALostLevelShowsTheFailedScreenWhoseReplayWithoutLivesGoesThroughTheLifePopup) {
    GamePlaySceneController& scene = PlayLevel(4);
    // Taking away the whole current amount leaves no lives, whatever the count was.
    Lives().LooseLife(Lives().GetCurrentLife());
    Lose(scene);
    // The failed screen carries level 0 although level 4 was played.
    ASSERT_EQ(Screen(), "LevelFail:0");
    Press(EndPopup()->MainButton());
    ASSERT_EQ(Screen(), "LifePopup");
    // Opening the life popup asks for no interstitial; the one counted below comes with the change
    // to the menu.
    EXPECT_EQ(ads->interstitials, 0);
    dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup())->CloseWithAction();
    EXPECT_EQ(SceneAfterChange(), "MenuScene");
    EXPECT_EQ(ads->interstitials, 1);

    // With a life back by the time the life popup closes, the level is played again.
    GamePlaySceneController& again = PlayLevel(4);
    Lives().LooseLife(Lives().GetCurrentLife());
    Lose(again);
    ASSERT_EQ(Screen(), "LevelFail:0");
    Press(EndPopup()->MainButton());
    ASSERT_EQ(Screen(), "LifePopup");
    // The life has to arrive before the popup closes, because the close action reads the lives at
    // that moment.
    Lives().EarnLife(1);
    dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup())->CloseWithAction();
    EXPECT_EQ(SceneAfterChange(), "GameplayScene");
}

TEST_F(LevelEndTest, RemovingAdsFromAFailedScreenComesBackToTheSameScreen) {
    GamePlaySceneController& scene = PlayLevel(4);
    Lose(scene);
    ASSERT_EQ(Screen(), "LevelFail:0");
    // The button is addressed as a child of the panel, so the panel must be active for the click
    // to be handled.
    const std::string removeAds =
        engine::WidgetTree::PathOf(*EndPopup()->RemoveAdsPanel) + "/RemoveAdsButton";
    EXPECT_EQ(ui.Click(removeAds), engine::InputResult::Handled);
    ASSERT_EQ(Screen(), "SubscriptionAdvancedOfferPopup");
    dynamic_cast<StandInPopup*>(Popups().GetCurrentActivePopup())->CloseWithAction();
    EXPECT_EQ(Screen(), "LevelFail:0");
    // This round trip never goes through LeaveTo, so no interstitial is asked for.
    EXPECT_EQ(ads->interstitials, 0);
}

// The starter scene's own membership offer: the panel shows, and the offer's close brings the
// failed screen back.
TEST_F(LevelEndTest, TheStartersMembershipOfferShowsTheRemoveAdsPanelAndComesBackFromIt) {
    const auto* button = engine.GetWorld().FindObjectOfType<SubscriptionBarUI>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(button->_goldBarUI && button->_lifeBarUI);
    Popups().SubscriptionAdvancedOfferPopup = SubscriptionContent::AdvancedOfferTemplate;
    GamePlaySceneController& scene = PlayLevel(4);
    Lose(scene);
    ASSERT_EQ(Screen(), "LevelFail:0");
    ASSERT_TRUE(EndPopup()->RemoveAdsPanel->ActiveSelf());
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(*EndPopup()->RemoveAdsPanel) + "/RemoveAdsButton"),
              engine::InputResult::Handled);
    engine.StepFrames(40);
    auto* offer = dynamic_cast<SubscriptionAdvancedOfferPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(offer->_closeButton->GetGameObject())),
              engine::InputResult::Handled);
    EXPECT_EQ(Screen(), "LevelFail:0");
}

// Runs three buttons in both modes, six cases in all. Like and dislike both store 1, only like
// opens the store page, and later leaves the stored 0.
TEST_F(LevelEndTest, RateUsButtonsStoreTheAnswerAndCloseFirstOnlyWhenAsked) {
    struct Case {
        const char* button;
        int rated;
        bool opensStore;
    };
    for (const bool closeFirst : {true, false}) {
        for (const Case c :
             {Case{"LikeButton", 1, true}, Case{"DislikeButton", 1, false}, Case{"LaterButton", 0, false}}) {
            SCOPED_TRACE(std::string(c.button) + (closeFirst ? " close first" : " stays open"));
            engine::Preferences::Current().SetInt(RateUsPopup::IsGameRatedKey, 0);
            // Clears what earlier cases left on the display, so an opened URL can only come from
            // this press.
            engine::Display::Reset();
            std::vector<std::string> order;
            // Makes a callback that appends its word to the list, so the list shows both which
            // callbacks ran and in what order.
            const auto note = [&order](const char* what) {
                return [&order, what] { order.push_back(what); };
            };
            Popups().ShowRateUsPopup(std::make_shared<RateUsPopupArgs>(
                closeFirst, note("like"), note("dislike"), note("later"), nullptr, note("close")));
            engine.StepFrames(40);
            auto* rate = dynamic_cast<RateUsPopup*>(Popups().GetCurrentActivePopup());
            ASSERT_NE(rate, nullptr);
            const std::string path = engine::WidgetTree::PathOf(rate->GetGameObject()) + "/Body/" + c.button;
            EXPECT_EQ(ui.Click(path), engine::InputResult::Handled);
            engine.StepFrames(40);
            EXPECT_EQ(engine::Preferences::Current().GetInt(RateUsPopup::IsGameRatedKey), c.rated);
            EXPECT_EQ(!engine::Display::OpenedUrls().empty(), c.opensStore);
            const std::string own = std::string(c.button) == "LikeButton"      ? "like"
                                    : std::string(c.button) == "DislikeButton" ? "dislike"
                                                                               : "later";
            // When asked to close first, the popup reports its close before the button's own
            // answer; otherwise only the answer arrives and the popup stays up.
            if (closeFirst) {
                EXPECT_EQ(order, (std::vector<std::string>{"close", own}));
                EXPECT_FALSE(Popups().IsPopupActive());
            } else {
                EXPECT_EQ(order, std::vector<std::string>{own});
                EXPECT_TRUE(Popups().IsPopupActive());
                // The popup is still open in this mode and would be in the way of the next case.
                Popups().CloseActivePopupImmediate(nullptr);
                engine.Step();
            }
        }
    }
}

// Lets the test decide when a video is available and how it ends, and records the location of each
// request.
class VideoAds final : public AdvertisementController {
public:
    bool loaded = false;
    std::vector<std::string> shown;
    bool IsRewardedVideoLoaded() const override { return loaded; }
    void ShowRewardedVideo(const std::string& location) override { shown.push_back(location); }
    // A rewarded video raises the reward before the close, and an abandoned one raises the close
    // alone, so a listener can tell them apart by what came first.
    void Finish(bool rewarded) {
        if (rewarded) {
            OnRewardedAdRewarded.Invoke();
        }
        OnRewardedAdClosed.Invoke();
    }
};

TEST_F(LevelEndTest, TheBrickClaimFliesTwiceTheCountInAtMostFiveStepsAndEndsOnTheExactTriple) {
    Popups().BrickPopup = LevelEndContent::BrickTemplate;
    auto& videos = ControllerManager::Instance()->GetGameObject().AddComponent<VideoAds>();
    ControllerManager::Instance()->AdvertisementController = videos;
    struct Case {
        int count;
        std::vector<int> shown;
    };
    // For 7 bricks another 14 fly: 14 / 5 gives 2 a step, so 9, 11, 13, 15, 17, and the last entry
    // sets the exact 21. For 2 bricks the 4 extra take four steps of 1 and the closing entry
    // repeats 6. For 0 there is no step, only the start and the end.
    const std::vector<Case> cases{{7, {7, 9, 11, 13, 15, 17, 21}}, {2, {2, 3, 4, 5, 6, 6}}, {0, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        int tripled = 0;
        int closed = 0;
        Popups().ShowBrickPopup(std::make_shared<BrickPopupArgs>(
            c.count, nullptr, [&tripled] { ++tripled; }, nullptr, [&closed] { ++closed; }));
        engine.StepFrames(40);
        auto* popup = dynamic_cast<BrickPopup*>(Popups().GetCurrentActivePopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_claimMultiplierText->GetText(), "x3");
        // No video yet: x3 waits, x1 stays.
        videos.loaded = false;
        Press(popup->_claimX3Button.Get());
        EXPECT_FALSE(popup->_claimX3Button->Interactable());
        EXPECT_TRUE(popup->_preloader->ActiveSelf());
        EXPECT_TRUE(popup->_claimX1Button->Interactable());
        videos.loaded = true;
        // The popup is given 110 frames to notice the loaded video and free the button by itself.
        engine.StepFrames(110);
        ASSERT_TRUE(popup->_claimX3Button->Interactable());
        EXPECT_FALSE(popup->_preloader->ActiveSelf());
        // A video closed without its reward claims nothing.
        Press(popup->_claimX3Button.Get());
        // The two buttons must be usable again after an abandoned video, or the second press on x3
        // could not follow.
        videos.Finish(false);
        EXPECT_TRUE(popup->_claimX1Button->Interactable());
        Press(popup->_claimX3Button.Get());
        EXPECT_EQ(videos.shown.back(), "BrickOffer");
        videos.Finish(true);
        // The popup is gone once the claim has ended, so the counts are copied on every frame
        // while the handle still holds; the last copy is the full list.
        const engine::ObjectRef<BrickPopup> handle(*popup);
        std::vector<int> counts;
        FramesUntil([&] {
            if (handle) {
                counts = handle->ShownCounts();
            }
            return !handle;
        });
        EXPECT_EQ(counts, c.shown);
        // One claim in spite of two videos shows that the abandoned one gave nothing.
        EXPECT_EQ(tripled, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Popups().IsPopupActive());
        // A listener left behind would react to the videos of the next case, since all cases share
        // this controller.
        EXPECT_EQ(videos.OnRewardedAdClosed.Count(), 0);
    }
}

TEST_F(LevelEndTest, ClaimingTheBricksAsTheyAreLeavesTheLevelsCountAndGoesOn) {
    User().SetBrickPopupABStatus(1);
    Popups().BrickPopup = LevelEndContent::BrickTemplate;
    GamePlaySceneController& scene = PlayLevel(5);
    // The count belongs to the loaded level, so it is set after PlayLevel and before the win that
    // hands it to the popup.
    scene.LevelController->SetExplodeBrickCount(9);
    scene.LevelEndFlow->OnLevelCompleted();
    engine.StepFrames(40);
    auto* popup = dynamic_cast<BrickPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_brickCountText->GetText(), "9");
    Press(popup->_claimX1Button.Get());
    EXPECT_EQ(Screen(), "LevelSuccess:5");
    // The plain claim leaves 9 as it was; tripling would have made it 27.
    EXPECT_EQ(scene.LevelController->GetExplodeBrickCount(), 9);
}

// A null argument record must be turned away by the popup controller, for the success screen and
// for rate-us alike.
TEST_F(LevelEndTest, ARequestWithoutItsRecordShowsNothing) {
    Popups().ShowLevelSuccessPopup(nullptr);
    Popups().ShowRateUsPopup(nullptr);
    EXPECT_EQ(Screen(), "none");
}

}  // namespace
}  // namespace quendle
