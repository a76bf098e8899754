/*
 * Plays the menu's gold and quest widgets through real frames and clicks. Quest state is set on
 * the user, the menu scene is reopened so that newly built widgets pick it up, and buttons are
 * pressed by their path in the widget tree. Frames are then stepped by hand, and results are read
 * both from the widgets' own texts, buttons and counters and from the controllers behind them. A
 * quest test therefore sets its state first and calls ReopenMenu afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/lives/LifeUiContent.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/DestroyBricksQuestUI.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestController.h"
#include "game/meta/quests/QuestFixture.h"
#include "game/meta/quests/QuestRewardPopup.h"
#include "game/meta/quests/QuestUiContent.h"
#include "game/meta/quests/ReachLevelQuestUI.h"
#include "game/meta/scenes/MetaSceneContent.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

// A menu scene holding the lives bar, the gold bar and the two quest widgets where the menu puts
// them, over the quests' peers and the scene loader on the starter scene's locator.
class QuestWidgetsTest : public testing::QuestFixture {
protected:
    // The order matters: the scenes are registered before one of them is opened, and the
    // controllers must exist before AddTemplates reaches for the locator's popup controller. The
    // first menu opens with the state the fixture starts with; a test that wants another state
    // sets it and reopens.
    QuestWidgetsTest() {
        MetaSceneContent::RegisterTransitionScenes(engine.Scenes());
        engine.Scenes().Register(std::string(MenuSceneName), [](engine::World& world) {
            engine::GameObject& canvas = world.CreateObject("MenuCanvas");
            canvas.AddComponent<engine::RectTransform>();
            canvas.AddComponent<engine::Canvas>();
            auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
            scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution(MetaSceneContent::ReferenceResolution);
            // The two bars are built first because both quest widgets are handed references to
            // them.
            LifeBarUI& lives = LifeUiContent::BuildLifeBar(world, canvas, {20.0f, -20.0f});
            GoldBarUI& gold = QuestUiContent::BuildGoldBar(world, canvas, {-20.0f, -20.0f});
            QuestUiContent::BuildReachLevelQuest(world, canvas, {20.0f, -140.0f}, gold, lives);
            QuestUiContent::BuildDestroyBricksQuest(world, canvas, {-20.0f, -140.0f}, gold, lives);
        });
        StartQuestControllers([this](ControllerManager& controllers, engine::GameObject& object) {
            controllers.SceneLoadingController =
                MetaSceneContent::AddSceneLoadingController(engine.GetWorld(), object);
        });
        QuestUiContent::AddTemplates(*locator->PopupController);
        ReopenMenu();
        Settle();
    }

    // Gives an opened menu 30 frames, then waits for a scene change that may still be running, so
    // that the clicks that follow reach a settled menu.
    void Settle() {
        engine.StepFrames(30);
        EXPECT_GT(FramesUntil([] {
                      return !ControllerManager::Instance()->SceneLoadingController->IsChangingScene();
                  }),
                  0);
    }
    // Goes through the scene loader and waits for the change to end, so that widgets looked up
    // afterwards belong to the new menu. Don't hold a widget reference across this call.
    void ReopenMenu() {
        ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(MenuSceneName));
        EXPECT_GT(FramesUntil([] {
                      return !ControllerManager::Instance()->SceneLoadingController->IsChangingScene();
                  }),
                  0);
    }
    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    // The widgets are looked up on each call rather than kept, because reopening the menu builds
    // new ones. A menu has to be open, since the result is dereferenced.
    GoldBarUI& Gold() { return *engine.GetWorld().FindObjectOfType<GoldBarUI>(); }
    DestroyBricksQuestUI& Bricks() { return *engine.GetWorld().FindObjectOfType<DestroyBricksQuestUI>(); }
    ReachLevelQuestUI& Reach() { return *engine.GetWorld().FindObjectOfType<ReachLevelQuestUI>(); }
    std::string GoldText() { return Gold()._goldText->GetText(); }

    // Built after the fixture base that supplies the engine and before the constructor body, so it
    // is there when the first menu opens.
    engine::UiSystem ui{engine};
};

// Three coins fly for 3 gold, five for 12 and none for 0. In the second case the label holds 40
// while the bar is frozen and ends on 52, though just five coins flew.
TEST_F(QuestWidgetsTest, CoinsFlyInAtMostFiveAndTheFrozenBarEndsOnTheTrueGold) {
    struct Case {
        int amount;
        int coins;
    };
    for (const Case c : {Case{3, 3}, Case{12, 5}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        User().SetGold(40);
        // Frozen between SetGold and AddGold: the label has already taken the 40 but must not show
        // the added gold yet.
        Gold().SetGoldBarFreezeStatus(true);
        User().AddGold(c.amount);
        EXPECT_EQ(GoldText(), "40");
        const int before = Gold().CoinsLaunched();
        Gold().CollectCoin(c.amount);
        engine.StepFrames(5);
        if (c.amount > 0) {
            EXPECT_TRUE(Gold().IsGoldBarFreezed());
            // The count covers the latest collection and is not a running total: the second case
            // expects 5, not 3 + 5.
            EXPECT_EQ(Gold().CoinsLaunched(), c.coins);
        } else {
            // With nothing to collect the count keeps its earlier value, yet the bar must still
            // thaw below.
            EXPECT_EQ(Gold().CoinsLaunched(), before);
        }
        engine.StepFrames(200);
        EXPECT_FALSE(Gold().IsGoldBarFreezed());
        EXPECT_EQ(GoldText(), std::to_string(40 + c.amount));
    }
}

// With 107 bricks in all and 7 from the last level, the count starts at 100. It climbs by one for
// five steps to 105, and the last step goes straight to the true total of 107.
TEST_F(QuestWidgetsTest, TheBrickWidgetCountsUpTheLastLevelsBricksFromBeforeThem) {
    User().SetDestroyBricksQuest(DestroyBricksQuestDTO(500, 107));
    // Both amounts are set before reopening, since the widget that counts them up is built with
    // the new menu.
    ControllerManager::Instance()->SessionDataController->SetLastBrickDestroyAmountQuest(7);
    ReopenMenu();
    engine.StepFrames(200);
    EXPECT_FALSE(Bricks().IsFlyingIn());
    EXPECT_EQ(Bricks().ShownProgress(), (std::vector<std::string>{"100/500", "101/500", "102/500", "103/500",
                                                                  "104/500", "105/500", "107/500"}));
    EXPECT_EQ(Bricks()._destroyProgressText->GetText(), "107/500");
}

TEST_F(QuestWidgetsTest, ACompleteQuestOffersItsChestAndClosingItUnopenedGrantsNothing) {
    User().SetDestroyBricksQuest(DestroyBricksQuestDTO(500, 500));
    User().SetGold(10);
    ReopenMenu();
    Settle();
    ASSERT_TRUE(Bricks()._openStateRectTransform->ActiveSelf());
    ASSERT_TRUE(Bricks()._claimRewardButton->Interactable());
    EXPECT_FALSE(Bricks()._waitStateRectTransform->ActiveSelf());
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(Bricks()._claimRewardButton->GetGameObject())),
              engine::InputResult::Handled);
    engine.StepFrames(40);
    auto* chest = dynamic_cast<QuestRewardPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(chest, nullptr);
    // Read while the chest is still closed, so that a grant of infinite life would show up as a
    // changed stamp.
    const int lifeStamp = User().CurrentUser().InfiniteLifeTimestamp;
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(chest->GetGameObject()) + "/Body/CloseButton"),
              engine::InputResult::Handled);
    engine.StepFrames(200);
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(User().GetGold(), 10);
    EXPECT_EQ(User().CurrentUser().InfiniteLifeTimestamp, lifeStamp);
    EXPECT_TRUE(ControllerManager::Instance()->QuestController->CheckDestroyBricksQuestRequirements());
    EXPECT_EQ(Gold().CoinsLaunched(), 0);
    EXPECT_FALSE(Gold().IsGoldBarFreezed());
}

// Level 40 against a target of 40 completes the quest, and the reset then aims at 60. The first
// click on the popup's button opens the chest and grants it, the second closes the popup.
TEST_F(QuestWidgetsTest, OpeningTheChestGrantsItResetsTheQuestAndShowsItsRows) {
    User().SetUserLevel(40);
    User().SetReachLevelQuest(ReachLevelQuestDTO(40));
    ReopenMenu();
    Settle();
    ASSERT_TRUE(Reach()._claimRewardButton->Interactable());
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(Reach()._claimRewardButton->GetGameObject())),
              engine::InputResult::Handled);
    engine.StepFrames(40);
    auto* chest = dynamic_cast<QuestRewardPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(chest, nullptr);
    const std::string button = engine::WidgetTree::PathOf(chest->GetGameObject()) + "/Body/ClaimRewardButton";
    // Read just before the click, so the difference counts the saves made by this click alone.
    const std::int64_t saves = User().SaveSequence();
    EXPECT_EQ(ui.Click(button), engine::InputResult::Handled);
    // The chest and the quest's reset are stored in one save: a crash never grants it twice.
    EXPECT_EQ(User().SaveSequence(), saves + 1);
    // Lives are not infinite here: the chest holds 15 infinite minutes.
    EXPECT_TRUE(chest->IsChestOpened());
    EXPECT_TRUE(chest->_infiniteLifeRewardRectTransform->ActiveSelf());
    EXPECT_EQ(chest->_infiniteLifeRewardText->GetText(), "15m");
    EXPECT_FALSE(chest->_goldRewardRectTransform->ActiveSelf());
    EXPECT_TRUE(ControllerManager::Instance()->LifeController->IsLifeInfinite());
    EXPECT_EQ(User().GetReachLevelQuest()->requiredLevel, 60);
    EXPECT_FALSE(Reach()._claimRewardButton->Interactable());
    EXPECT_EQ(Reach()._levelProgressText->GetText(), "40/60");
    engine.StepFrames(60);
    // The path found before the chest was opened still fits: one button serves both steps.
    EXPECT_EQ(ui.Click(button), engine::InputResult::Handled);
    engine.StepFrames(200);
    EXPECT_FALSE(Popups().IsPopupActive());
}

}  // namespace
}  // namespace quendle
