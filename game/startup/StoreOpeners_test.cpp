/*
 * Checks the ways into the store page and back out of it. The fixture boots the whole game to its
 * menu; a test then opens a popup or clicks an opener, usually with the gold set to 0 so that
 * paying leads to the page. One shared helper checks the page and closes it, and the test looks at
 * which popup is active afterwards. Opening and closing take time, so frames are stepped between
 * an action and its check. The popup callbacks raise two counters in the fixture, which therefore
 * has to outlive them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/RewardedPopup.h"
#include "game/laser_rush/LaserRushLevelEndPopup.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/lives/LifePopup.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/powerups/BuyPowerUpPopup.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/screens/StorePage.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

constexpr std::string_view SafeArea = "ControllerManager/PopupCanvas/SafeArea/";

// The booted game in its menu, with the store page the starter scene registers.
class StoreOpenersTest : public ::testing::Test, public testing::GameHarness {
protected:
    // Only EXPECT can be used here, because a fatal ASSERT returns from its function and a
    // constructor does not allow that. The menu then gets another 1.5 seconds, or 150 frames,
    // before a test touches it.
    StoreOpenersTest() {
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        Seconds(1.5);
    }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    // Null when the active popup is of another type and also when the controller returns null,
    // since dynamic_cast passes null through.
    template <class T>
    T* Active() const {
        return dynamic_cast<T*>(Popups().GetCurrentActivePopup());
    }
    // Counts frames of 0.01 seconds. Adding 0.5 before the cast rounds to the nearest whole frame,
    // so half a second is 50 frames even if the division lands just below it.
    void Seconds(double seconds) { engine.StepFrames(static_cast<int>(seconds / 0.01 + 0.5)); }
    // The page's widget at that path below it, when the page is up.
    engine::GameObject* OnPage(std::string_view below) {
        return engine::WidgetTree::Find(engine.GetWorld(),
                                        std::string(SafeArea) + "StorePage/" + std::string(below));
    }
    // A widget that does not exist and one that is inactive in the hierarchy both give false, so a
    // false answer does not tell them apart.
    bool PageShows(std::string_view below) {
        const engine::GameObject* object = OnPage(below);
        return object != nullptr && object->ActiveInHierarchy();
    }
    engine::InputResult ClickOnPage(std::string_view below) {
        return ui.Click(std::string(SafeArea) + "StorePage/" + std::string(below));
    }
    // The active popup's widget of that name, wherever it sits below the popup.
    engine::InputResult ClickInPopup(std::string_view name) {
        // A popup must be active, because it is dereferenced before the search; the tests assert
        // its type first.
        const engine::GameObject* found = FindBelow(Popups().GetCurrentActivePopup()->GetGameObject(), name);
        return found != nullptr ? ui.Click(engine::WidgetTree::PathOf(*found))
                                : engine::InputResult::NothingThere;
    }
    // Searches depth first and does not compare the starting object itself. A child's whole
    // subtree comes before the next sibling, so a match deep under child 0 wins over child 1.
    static const engine::GameObject* FindBelow(const engine::GameObject& object, std::string_view name) {
        const engine::Transform& transform = object.GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            const engine::GameObject& child = transform.GetChild(i).GetGameObject();
            if (child.Name() == name) {
                return &child;
            }
            if (const engine::GameObject* deeper = FindBelow(child, name)) {
                return deeper;
            }
        }
        return nullptr;
    }
    StorePage* Page() const { return Active<StorePage>(); }
    // The page is up with the slots of its location (menu locations show free gold and, to a
    // player without a membership, the membership entry); its close button closes it.
    void ExpectThePageThenCloseIt(bool menu) {
        Seconds(0.5);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(PageShows("Body/ScrollView/Content/FreeGoldItem"), menu);
        EXPECT_EQ(PageShows("Body/ScrollView/Content/SubscriptionItem"), menu);
        EXPECT_TRUE(PageShows("Body/ScrollView/Content/GoldPacks/Gold150"));
        EXPECT_EQ(ClickOnPage("Body/CloseButton"), engine::InputResult::Handled);
        Seconds(0.5);
    }
    void ShowNoMovesOffer() {
        Popups().ShowNoMovesPopup(
            std::make_shared<NoMovesPopupArgs>([this] { ++continued; }, [this] { ++gaveUp; }, 3));
        Seconds(0.5);
    }
    // After the page closed: the level's offer is back with the same actions and fail count.
    void ExpectTheOfferBack() {
        // Runs the actions straight from the offer instead of by clicks, so both can be tried on
        // one popup. The counters must be 0 on entry: one call of each action then gives exactly
        // 1.
        RewardedPopup* offer = Active<RewardedPopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->ConsecutiveFailAmountInLevel(), 3);
        offer->OnGetMoreMoves()();
        offer->OnNotGetMoreMoves()();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(gaveUp, 1);
        Popups().CloseActivePopupImmediate(nullptr);
        Seconds(0.5);
        // Zeroed so that a second offer in the same test can be checked against 1 again.
        continued = gaveUp = 0;
    }

    engine::UiSystem ui{engine};
    int continued = 0;
    int gaveUp = 0;
};

TEST_F(StoreOpenersTest, TheMenusShopButtonAndGoldBarOpenThePageAndItsCloseButtonClosesIt) {
    for (const char* opener :
         {"MenuCanvas/BottomPanel/ButtonsContainer/ShopButton", "MenuCanvas/GoldBarUI/GoldAddButton"}) {
        SCOPED_TRACE(opener);
        EXPECT_EQ(ui.Click(opener), engine::InputResult::Handled);
        ExpectThePageThenCloseIt(true);
        EXPECT_FALSE(Popups().IsPopupActive());
    }
    EXPECT_FALSE(log.Contains("no template for StorePage"));
}

TEST_F(StoreOpenersTest, TheLifePopupsGoldOptionGoesThroughThePageAndBack) {
    LifeController& lives = *ControllerManager::Instance()->LifeController;
    // Asks to lose as many lives as there are; with no gold either, the popup's gold option has to
    // lead to the store page.
    lives.LooseLife(lives.GetCurrentLife());
    User().SetGold(0);
    Popups().ShowLifePopup(
        std::make_shared<LifePopupArgs>(ShowLifePopupLocations::MainMenu, nullptr, nullptr));
    Seconds(0.5);
    ASSERT_NE(Active<LifePopup>(), nullptr);
    EXPECT_EQ(ui.Click(std::string(SafeArea) + "LifePopup/Body/GetWithGold/GoldButton"),
              engine::InputResult::Handled);
    ExpectThePageThenCloseIt(true);
    EXPECT_NE(Active<LifePopup>(), nullptr);
}

TEST_F(StoreOpenersTest, APowerUpShortOfGoldGoesThroughThePageBackToItsPurchase) {
    PowerUpController& powerUps = *ControllerManager::Instance()->PowerUpController;
    User().SetGold(0);
    User().SetPowerUpAmount(PowerUpTypes::DoubleBalls, 0);
    powerUps.BuyPowerUp(PowerUpTypes::DoubleBalls);
    ExpectThePageThenCloseIt(false);
    EXPECT_NE(Active<BuyPowerUpPopup>(), nullptr);
}

TEST_F(StoreOpenersTest, TheNoMovesGoldOfferGoesThroughThePageAndComesBackWithItsActions) {
    User().SetGold(0);
    ShowNoMovesOffer();
    ASSERT_NE(Active<RewardedPopup>(), nullptr);
    EXPECT_EQ(ClickInPopup("MidGoldButton"), engine::InputResult::Handled);
    ExpectThePageThenCloseIt(false);
    ExpectTheOfferBack();

    // A page handed the offer itself brings it back on its own close.
    ShowNoMovesOffer();
    // The reference is taken while the offer is still the active popup, as that is how it is
    // fetched. The page is opened from the close callback, which holds copies and so does not
    // depend on this scope's variables.
    const engine::ObjectRef<RewardedPopup> offer(Active<RewardedPopup>());
    ASSERT_TRUE(offer);
    PopupController* popups = &Popups();
    Popups().CloseActivePopup(false, [popups, offer] {
        popups->ShowStorePage(std::make_shared<StorePopupArgs>(ShowStoreLocations::MainMenu, offer));
    });
    ExpectThePageThenCloseIt(false);
    ExpectTheOfferBack();
}

TEST_F(StoreOpenersTest, TheLaserRushContinueGoesThroughThePageAndBack) {
    User().SetGold(0);
    Popups().ShowLaserRushLevelEndPopup(
        std::make_shared<LaserRushLevelEndPopupArgs>([this] { ++continued; }, [this] { ++gaveUp; }));
    Seconds(0.5);
    ASSERT_NE(Active<LaserRushLevelEndPopup>(), nullptr);
    EXPECT_EQ(ClickInPopup("ContinueWithGoldMiddle"), engine::InputResult::Handled);
    ExpectThePageThenCloseIt(false);
    // Only the popup's type is checked on its return; the two counters are not read here.
    EXPECT_NE(Active<LaserRushLevelEndPopup>(), nullptr);
}

}  // namespace
}  // namespace quendle
