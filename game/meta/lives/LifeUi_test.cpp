/*
 * Tests the lives bar and the life popup against working user, time, sync and lives controllers,
 * with the ad service and the store page replaced by small scripted classes. The fixture fills the
 * locator, initialises the user and loads a scene with one bar; a test then sets lives and gold,
 * opens a popup and lets time pass with Seconds, which moves clock and engine together. Results
 * are read from the widgets, from the controllers and from closeActions, which counts how often a
 * popup ran its close action. Since refreshes come once a second, checks that depend on one wait a
 * little longer than that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/lives/LifePopup.h"
#include "game/meta/lives/LifeUiContent.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/PopupFixture.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

// An ad service whose readiness the test sets and whose ads end as the test says.
class ScriptedAds final : public AdvertisementController {
public:
    // Starts without an ad, so a popup first shows its waiting state until a test sets this.
    bool loaded = false;
    std::vector<std::string> shown;
    bool IsRewardedVideoLoaded() const override { return loaded; }
    // Records the placement and raises no event; the tests invoke the rewarded and closed events
    // themselves, which lets them choose which ones come and in what order.
    void ShowRewardedVideo(const std::string& location) override { shown.push_back(location); }
};

// The store page as far as the lives need it: it keeps its record and closes with its action.
class StorePageStandIn final : public Popup {
public:
    // Static, because the page object is created by the template and is gone after closing. It
    // outlives a single test too, so the fixture's constructor clears it.
    static inline std::vector<ShowStoreLocations> Opened;
    void ArrangePopup(PopupArgs& popupArgs) override {
        if (auto* store = dynamic_cast<StorePopupArgs*>(&popupArgs)) {
            Opened.push_back(store->ShowStoreLocation);
            _onClose = store->OnPopupClose;
        }
    }
    void CloseButton() { ClosePopup(true, _onClose); }

private:
    std::function<void()> _onClose;
};

// A menu scene holding only the lives bar over the lives' peers on the popup fixture's locator:
// the profile (user, time, sync), the lives, a scripted ad service and a stand-in store page; the
// device clock moves with the frames unless a test moves it on.
class LifeUiTest : public testing::PopupFixture {
protected:
    static constexpr int Full = 1798327800;  // the harness clock's start, in seconds

    LifeUiTest() {
        StorePageStandIn::Opened.clear();
        engine::TemplateRegistry& templates = engine.GetWorld().Templates();
        templates.Register("StorePage", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().StretchToParent();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<StorePageStandIn>();
        });
        controller->StorePage = "StorePage";
        LifeUiContent::RegisterTemplates(templates);
        controller->LifePopup = LifePopup::TemplateName;
        // The builder runs when the scene is loaded, so `bar` stays null until the LoadScene call
        // and the frames at the end of this constructor.
        engine.Scenes().Register("MenuScene", [this](engine::World& world) {
            engine::GameObject& canvas = world.CreateObject("MenuCanvas");
            canvas.AddComponent<engine::RectTransform>();
            canvas.AddComponent<engine::Canvas>();
            bar = &LifeUiContent::BuildLifeBar(world, canvas, {20.0f, -20.0f});
        });
        engine::GameObject& object = locator->GetGameObject();
        UserController& user = object.AddComponent<UserController>();
        locator->UserController = user;
        locator->TimeController = object.AddComponent<TimeController>();
        SyncController& sync = object.AddComponent<SyncController>();
        locator->SyncController = sync;
        locator->LifeController = object.AddComponent<LifeController>();
        ads = &object.AddComponent<ScriptedAds>();
        locator->AdvertisementController = ads;
        engine.Step();
        user.InitUser({});
        sync.Init();
        // Loaded last, once the locator is filled and the user initialised, so the bar finds its
        // peers from its first frame.
        engine.Scenes().LoadScene("MenuScene");
        engine.StepFrames(2);
    }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    LifeController& Lives() const { return *ControllerManager::Instance()->LifeController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    int Now() const { return static_cast<int>(clock.UtcNowSeconds().value); }
    // Lives missing: each missing life puts the full time one refill ahead.
    void SetLives(int lives, int secondsToNext) {
        const int missing = 5 - lives;
        // For 3 lives and 600 seconds, 2 are missing: (2 - 1) * 1800 + 600 puts the full time 2400
        // seconds ahead, with the next life after 600 and the last one 1800 later. The 5 and the
        // 1800 have to match the game's own limit and refill time.
        User().SetFullLifeTimestamp(Now() + (missing - 1) * 1800 + secondsToNext);
    }
    void Seconds(double seconds) {
        // Cut down to whole frames of 10 ms: 1.5 seconds become about 150 steps, and anything
        // under 0.01 runs none.
        const int frames = static_cast<int>(seconds / 0.01);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(std::chrono::milliseconds(10));
            engine.Step();
        }
    }
    // Null when nothing is open and also when another kind of popup, such as the store page, is
    // the active one. Tests fetch it anew after each change, since a reopened offer is a new
    // object.
    LifePopup* Popup() const { return dynamic_cast<LifePopup*>(Popups().GetCurrentActivePopup()); }
    void OpenPopup(ShowLifePopupLocations location) {
        Popups().ShowLifePopup(
            std::make_shared<LifePopupArgs>(location, nullptr, [this] { ++closeActions; }));
        // One frame for the popup to come up; the tests read its texts straight afterwards.
        engine.Step();
    }
    std::string Desc() const { return bar->_lifeDescText->GetText(); }
    std::string Amount() const { return bar->_lifeAmountText->GetText(); }

    engine::UiSystem ui{engine};
    LifeBarUI* bar = nullptr;
    ScriptedAds* ads = nullptr;
    int closeActions = 0;
};

TEST_F(LifeUiTest, TheBarShowsTheCountAndTheCountdownOrFull) {
    SetLives(3, 600);
    // Refreshes the bar directly, so the text is checked before any time has passed and the
    // countdown still reads the full 600 seconds.
    bar->UpdateLifeVariables();
    EXPECT_EQ(Amount(), "3");
    EXPECT_EQ(Desc(), "10:00");
    EXPECT_TRUE(bar->_lifeAddButton->Interactable());

    User().SetFullLifeTimestamp(Now());
    bar->UpdateLifeVariables();
    EXPECT_EQ(Amount(), "5");
    EXPECT_EQ(Desc(), "FULL");
    EXPECT_FALSE(bar->_lifeAddButton->Interactable());

    // The argument is in minutes: 120 appear as two hours. The count gives way to the infinite
    // icon, and the add button stays off as it does with full lives.
    Lives().InfiniteLifeWithFullLife(120);
    bar->UpdateLifeVariables();
    EXPECT_EQ(Desc(), "02:00:00");
    EXPECT_TRUE(bar->_lifeInfiniteImage->ActiveSelf());
    EXPECT_FALSE(bar->_lifeAmountText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->_lifeAddButton->Interactable());
}

TEST_F(LifeUiTest, TheBarRefreshesOnceASecondOfRealTime) {
    SetLives(3, 600);
    Seconds(1.0);
    // Ten seconds of device time pass in real seconds: the text follows once each second.
    std::vector<std::string> shown{Desc()};
    for (int frame = 0; frame < 1000; ++frame) {
        Seconds(0.01);
        if (Desc() != shown.back()) {
            shown.push_back(Desc());
        }
    }
    // Ten seconds at one change a second, plus the starting text, make 11 entries. The range
    // allows one more or less, depending on where the refresh falls within the second.
    EXPECT_GE(shown.size(), 10u);
    EXPECT_LE(shown.size(), 12u);
    // Eleven seconds have passed in total: 600 - 11 = 589, or 09:49. If the last refresh lies just
    // behind, the text still reads 09:50.
    EXPECT_TRUE(shown.back() == "09:49" || shown.back() == "09:50") << shown.back();
}

TEST_F(LifeUiTest, APopupClosesItselfByWhereItWasOpenedFrom) {
    // Full lives: closed at the first refresh, within a second, its action run once.
    OpenPopup(ShowLifePopupLocations::MainMenu);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->_headerText->GetText(), LifePopup::MoreLivesHeader);
    EXPECT_FALSE(Popup()->_lifeGetWithGold->ActiveSelf());
    Seconds(1.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(closeActions, 1);
    // Two more seconds would hold further refreshes; the count staying at 1 shows that the action
    // is not repeated.
    Seconds(2.0);
    EXPECT_EQ(closeActions, 1);

    // Opened from a level's end, it goes once a life is back; from the menu, only when all are.
    for (const auto location : {ShowLifePopupLocations::EndGame, ShowLifePopupLocations::MainMenu}) {
        SCOPED_TRACE(static_cast<int>(location));
        closeActions = 0;
        // No lives, with the first one due after 3 seconds. The 5 seconds waited below cover its
        // arrival and the refresh that notices it, while the other four are still far off.
        SetLives(0, 3);
        OpenPopup(location);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->_headerText->GetText(), LifePopup::NoLivesHeader);
        EXPECT_EQ(Popup()->_lifeGetWithGoldEarnAmountText->GetText(), "+5");
        EXPECT_EQ(Popup()->_lifeGetWithGoldAmountText->GetText(), "125");
        Seconds(5.0);
        // With one life back the EndGame popup has to be gone and the MainMenu one still open; the
        // branch below then fills the lives to close that one as well.
        EXPECT_EQ(Popup() == nullptr, location == ShowLifePopupLocations::EndGame);
        if (Popup() != nullptr) {
            User().SetFullLifeTimestamp(Now());
            Seconds(1.5);
        }
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(closeActions, 1);
    }
}

TEST_F(LifeUiTest, GoldFillsTheLivesOrSendsThePlayerToTheStoreAndBack) {
    SetLives(0, 1200);
    User().SetGold(300);
    OpenPopup(ShowLifePopupLocations::StartGame);
    Popup()->OnGetWithGoldButtonClicked();
    // Half a second is enough, as the purchase closes the popup itself and does not wait for a
    // refresh.
    Seconds(0.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Lives().IsLifeFull());
    // 300 less the price of 125.
    EXPECT_EQ(User().GetGold(), 175);
    EXPECT_EQ(closeActions, 1);
    EXPECT_TRUE(StorePageStandIn::Opened.empty());

    // Short of gold: the store instead, and its close brings the offer back with its action.
    closeActions = 0;
    SetLives(0, 1200);
    // Below the price of 125, so the click leads to the store and the gold stays untouched.
    User().SetGold(100);
    OpenPopup(ShowLifePopupLocations::MainMenu);
    Popup()->OnGetWithGoldButtonClicked();
    Seconds(0.5);
    auto* store = dynamic_cast<StorePageStandIn*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(StorePageStandIn::Opened, std::vector<ShowStoreLocations>{ShowStoreLocations::LifeMainMenu});
    EXPECT_EQ(User().GetGold(), 100);
    store->CloseButton();
    Seconds(0.5);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Location(), ShowLifePopupLocations::MainMenu);
    // Still 0: the action was not run on the way to the store but passed on to the reopened offer.
    EXPECT_EQ(closeActions, 0);

    // Lives filled while the store was open: from the menu the offer does not come back.
    Popup()->OnGetWithGoldButtonClicked();
    Seconds(0.5);
    store = dynamic_cast<StorePageStandIn*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(store, nullptr);
    // Filled behind the store page, so the action run by its close finds the lives full and,
    // coming from the menu, opens nothing.
    Lives().FullLife();
    store->CloseButton();
    Seconds(0.5);
    EXPECT_EQ(Popups().GetCurrentActivePopup(), nullptr);
    // With no popup left, the dark layer behind them has to be off too.
    EXPECT_FALSE(Popups().DarkImage->GetGameObject().ActiveSelf());

    // From a level the store is the in-game one.
    SetLives(0, 1200);
    // The gold is still 100 from above, so this click goes to the store as well.
    OpenPopup(ShowLifePopupLocations::InGame);
    Popup()->OnGetWithGoldButtonClicked();
    Seconds(0.5);
    EXPECT_EQ(StorePageStandIn::Opened.back(), ShowStoreLocations::LifeInGame);
}

TEST_F(LifeUiTest, TheAdButtonFollowsTheAdAndAPaidOutAdGivesOneLife) {
    SetLives(1, 1200);
    OpenPopup(ShowLifePopupLocations::MainMenu);
    EXPECT_FALSE(Popup()->_lifeGetWithAdButton->Interactable());
    EXPECT_TRUE(Popup()->_preloader->ActiveSelf());
    ads->loaded = true;
    // Just over a second, so the once-a-second check of the ad has run at least once since the
    // change.
    Seconds(1.1);
    EXPECT_TRUE(Popup()->_lifeGetWithAdButton->Interactable());
    EXPECT_FALSE(Popup()->_preloader->ActiveSelf());

    // Closed without the reward: the popup stays.
    Popup()->OnGetWithAdButtonClicked();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"Life"});
    // A close with no reward before it, as when the player leaves the ad early: no life is
    // granted.
    ads->OnRewardedAdClosed.Invoke();
    Seconds(0.5);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Lives().GetCurrentLife(), 1);

    Popup()->OnGetWithAdButtonClicked();
    // The order matters: the popup notes the reward first and pays it out on the close.
    ads->OnRewardedAdRewarded.Invoke();
    ads->OnRewardedAdClosed.Invoke();
    Seconds(0.5);
    // Two of five lives would not close a popup from the menu; the payout itself does.
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Lives().GetCurrentLife(), 2);
    EXPECT_EQ(closeActions, 1);
}

TEST_F(LifeUiTest, AFrozenBarCountsUpAsTheHeartsArriveThenShowsTheLives) {
    SetLives(2, 1200);
    Seconds(1.0);
    ASSERT_EQ(Amount(), "2");
    bar->SetLifeBarFreezeStatus(true);
    Lives().FullLife();
    Seconds(1.0);
    // The freeze holds back the count, which stays at 2, while the text beside it already follows
    // the real lives.
    EXPECT_EQ(Amount(), "2");
    EXPECT_EQ(Desc(), "FULL");

    bar->CollectLife(3);
    std::vector<std::string> counts{Amount()};
    std::vector<double> at;
    // Bounded at 300 frames, or 3 seconds, so a freeze that is not lifted ends in a failed check
    // instead of an endless loop.
    for (int frame = 0; frame < 300 && bar->IsLifeBarFreezed(); ++frame) {
        Seconds(0.01);
        if (Amount() != counts.back()) {
            counts.push_back(Amount());
            at.push_back(frame * 0.01);
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "3", "4", "5"}));
    // Three arrivals are needed before the two gaps between them can be read by index.
    ASSERT_EQ(at.size(), 3u);
    // The hearts land about 5 frames apart; the tolerance accepts 3 to 7 frames.
    EXPECT_NEAR(at[1] - at[0], 0.05, 0.025);
    EXPECT_NEAR(at[2] - at[1], 0.05, 0.025);
    EXPECT_FALSE(bar->IsLifeBarFreezed());
    EXPECT_FALSE(bar->_collectLifeItemParent->ActiveSelf());
    EXPECT_EQ(Desc(), "FULL");

    // Nothing to fly only clears the freeze.
    for (const bool infinite : {false, true}) {
        // Frozen anew in each round, because the call under test clears the freeze.
        bar->SetLifeBarFreezeStatus(true);
        infinite ? bar->CollectInfiniteLife(0) : bar->CollectLife(0);
        EXPECT_FALSE(bar->IsLifeBarFreezed());
        EXPECT_FALSE(bar->_collectLifeItemParent->ActiveSelf());
    }

    // Infinite minutes fly in as one icon and end on the infinite icon.
    bar->SetLifeBarFreezeStatus(true);
    Lives().InfiniteLifeWithFullLife(60);
    bar->CollectInfiniteLife(60);
    // A short wait, to read the amount while the icon is still under way; 60 minutes are written
    // as one hour.
    Seconds(0.1);
    EXPECT_EQ(bar->_collectLifeAmountText->GetText(), "+1h");
    Seconds(2.0);
    EXPECT_FALSE(bar->IsLifeBarFreezed());
    EXPECT_TRUE(bar->_lifeInfiniteImage->ActiveSelf());
}

}  // namespace
}  // namespace quendle
