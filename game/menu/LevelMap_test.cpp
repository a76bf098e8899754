/*
 * Checks the level map inside a booted game: how a cell looks for its level, where the arrows
 * point, how high the map gets, what a press starts, and how the growing grid sizes itself. The
 * fixture registers a small menu scene, boots the game, sets the profile's level and waits for
 * that scene, so each test begins with a map already built for its level. Tests of single cells
 * instantiate the cell template themselves instead of searching the scrolled list for a level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/sprite/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ControllerManager.h"
#include "game/core/WidgetBuilder.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/menu/LevelMapContent.h"
#include "game/menu/LevelMapItem.h"
#include "game/menu/LevelMapUI.h"
#include "game/menu/VerticalGrowingGrid.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

using engine::Color;

// An unset reference counts as hidden. ActiveSelf reads the object's own flag, so a part that is
// switched on below a hidden parent still counts as shown.
bool Shown(const engine::ObjectRef<engine::RectTransform>& rect) {
    return rect && rect->GetGameObject().ActiveSelf();
}
bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// The game booted to a menu scene that holds only the level map, below a reference area of the
// height asked for, on the reference canvas.
class LevelMapTest : public ::testing::Test, public testing::GameHarness {
protected:
    // The order matters: the scene is registered before the boot that leads to it, one step lets
    // the controllers wake so that user() can be reached, and the level is set before the menu
    // loads because the list opens at it. The last three frames let the map size itself and fill
    // its list.
    void Boot(int profileLevel, float referenceHeight = 600.0f) {
        // The builder runs later, when the scene loads, so the height is captured by value; map
        // stays null until then.
        engine.Scenes().Register("MenuScene", [this, referenceHeight](engine::World& world) {
            engine::GameObject& canvas = world.CreateObject("MenuCanvas");
            canvas.AddComponent<engine::RectTransform>();
            canvas.AddComponent<engine::Canvas>();
            auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
            scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({1080.0f, 1920.0f});
            engine::RectTransform& area =
                WidgetBuilder::Widget(world, "ReferenceArea", canvas, {0.0f, 0.5f}, {10.0f, referenceHeight});
            map = &LevelMapContent::Build(world, canvas, area, 400.0f);
        });
        InstallGame();
        engine.Boot("StarterScene");
        engine.Step();
        user()->SetUserLevel(profileLevel);
        ASSERT_GT(FramesUntilScene("MenuScene"), 0);
        engine.StepFrames(3);
    }

    UserController* user() const { return ControllerManager::Instance()->UserController.Get(); }
    velto::VeltoVerticalScrollRectPoolController& list() const { return *map->_levelScrollRect; }

    // A cell of the template, set up for the level.
    LevelMapItem& Cell(int level) {
        engine::GameObject* object =
            engine.GetWorld().Instantiate(LevelMapItem::TemplateName, &map->GetTransform());
        auto* item = object->GetComponent<LevelMapItem>();
        // Setup takes an index counted from zero, so level 37 is set up as 36.
        item->Setup(level - 1);
        return *item;
    }

    // The harness is a base class, so its engine is built before this member and outlives it.
    engine::UiSystem ui{engine};
    LevelMapUI* map = nullptr;
};

TEST_F(LevelMapTest, CellsShowTheirStateAndTintByTheProfileLevel) {
    Boot(37);
    const Color green = Color::FromBytes(140, 176, 66, 255);
    const Color purple = Color::FromBytes(126, 77, 164, 255);
    const Color grey = Color::FromBytes(58, 58, 58, 255);
    struct Case {
        int level;
        bool unlocked;
        bool current;
        bool completed;
        Color tint;
    };
    // With the profile at 37, levels up to 37 are open and green, and 37 alone is current. Of the
    // locked ones 39 = 3 x 13 is purple, while 38 and 1197 = 92 x 13 + 1 are grey.
    for (const Case c : {Case{1, true, false, true, green}, Case{36, true, false, true, green},
                         Case{37, true, true, false, green}, Case{38, false, false, false, grey},
                         Case{39, false, false, false, purple}, Case{1197, false, false, false, grey}}) {
        SCOPED_TRACE(c.level);
        LevelMapItem& cell = Cell(c.level);
        EXPECT_EQ(Shown(cell._unlockedStateRectTransform), c.unlocked);
        EXPECT_EQ(Shown(cell._lockedStateRectTransform), !c.unlocked);
        EXPECT_EQ(Shown(cell._levelCurrentImageRectTransform), c.current);
        EXPECT_EQ(Shown(cell._levelCompletedImageRectTransform), c.completed);
        EXPECT_EQ(cell._levelMapItemButton->Interactable(), c.unlocked);
        EXPECT_EQ(cell._levelMapItemImage->GetColor(), c.tint);
        EXPECT_EQ((c.unlocked ? cell._unlockedLevelText : cell._lockedLevelText)->GetText(),
                  std::to_string(c.level));
    }
    // A reused cell keeps nothing of its previous level.
    LevelMapItem& cell = Cell(37);
    // Index 12 is level 13, which lies below 37: the current mark set for level 37 has to go and
    // the completed mark has to appear.
    cell.Setup(12);
    EXPECT_FALSE(Shown(cell._levelCurrentImageRectTransform));
    EXPECT_TRUE(Shown(cell._levelCompletedImageRectTransform));
}

TEST_F(LevelMapTest, ArrowsFollowTheSnakePathAndARowPastTheLastShowsNothing) {
    Boot(1);
    struct Case {
        int level;
        const char* arrow;
    };
    // Rows hold five cells and alternate in direction: 1 to 4 point right, 5 up, 6 to 9 left, 10
    // up, and 11 starts to the right again. Level 1196 opens row 240, an even row, so it points
    // left; 1200 ends the path and has no arrow.
    for (const Case c :
         {Case{1, "right"}, Case{4, "right"}, Case{5, "up"}, Case{6, "left"}, Case{9, "left"}, Case{10, "up"},
          Case{11, "right"}, Case{1195, "up"}, Case{1196, "left"}, Case{1200, "none"}, Case{1201, "none"}}) {
        SCOPED_TRACE(c.level);
        LevelMapItem& cell = Cell(c.level);
        const std::string arrow = std::string(c.arrow);
        EXPECT_EQ(Shown(cell._upArrowRectTransform), arrow == "up");
        EXPECT_EQ(Shown(cell._leftArrowRectTransform), arrow == "left");
        EXPECT_EQ(Shown(cell._rightArrowRectTransform), arrow == "right");
    }
    // Level 1201 has no content: both state parts are hidden and the button is off, though the
    // cell object itself exists.
    LevelMapItem& past = Cell(1201);
    EXPECT_FALSE(Shown(past._lockedStateRectTransform));
    EXPECT_FALSE(Shown(past._unlockedStateRectTransform));
    EXPECT_FALSE(past._levelMapItemButton->Interactable());
    // At level 1 only cell 1 is open; every 13th cell of the rest is purple.
    EXPECT_TRUE(Cell(1)._levelMapItemButton->Interactable());
    EXPECT_FALSE(Cell(2)._levelMapItemButton->Interactable());
    EXPECT_EQ(Cell(26)._levelMapItemImage->GetColor(), Color::FromBytes(126, 77, 164, 255));
    EXPECT_EQ(Cell(27)._levelMapItemImage->GetColor(), Color::FromBytes(58, 58, 58, 255));
}

// The map grows and shrinks with the reference area; the list is built around the current
// level (level 37 lies in row group 7), not for every level.
class LevelMapHeightTest : public LevelMapTest, public ::testing::WithParamInterface<float> {};

TEST_P(LevelMapHeightTest, TheMapTakesItsHeightFromTheReferenceAreaAndOpensAtTheCurrentLevel) {
    const float reference = GetParam();
    Boot(37, reference);
    // A reference of 700 gives a map 494 high, and one of 500 gives 294.
    EXPECT_FLOAT_EQ(map->_levelsWithMapRectTransform->Height(), 394.0f + reference - 600.0f);
    EXPECT_FLOAT_EQ(map->_levelsWithMapRectTransform->Width(), LevelMapContent::MapWidth);
    const auto& shown = list();
    // Groups count from zero, five levels each: (37 - 1) / 5 = 7. The group has to lie between the
    // lowest and the highest one that the list holds.
    EXPECT_LE(shown.BottomGroupIndex(), 7);
    EXPECT_GE(shown.TopGroupIndex(), 7);
    bool found = false;
    for (const auto& item : shown.Items()) {
        found = found || item->GetComponent<LevelMapItem>()->Level() == 37;
    }
    EXPECT_TRUE(found);
    // Sixty cells would be twelve rows; a list that made a cell for each level would hold far
    // more.
    EXPECT_LT(shown.Items().size(), 60u);
}

INSTANTIATE_TEST_SUITE_P(ReferenceHeights, LevelMapHeightTest, ::testing::Values(700.0f, 500.0f));

TEST_F(LevelMapTest, PressingAnOpenCellStartsTheCurrentLevelOrAsksForLives) {
    Boot(5);
    ControllerManager& locator = *ControllerManager::Instance();
    // No life left: the life popup, opened as from a level's start.
    user()->SetFullLifeTimestamp(static_cast<int>(clock.UtcNowSeconds().value) + 5 * 1800);
    // The handler is called directly, so the button's interactable flag plays no part in this
    // test.
    Cell(2).OnLevelMapItemButtonClicked();
    EXPECT_EQ(locator.PopupController->GetCurrentActivePopup()->Name(), "LifePopup");
    locator.PopupController->CloseActivePopupImmediate(nullptr);
    EXPECT_FALSE(user()->IsUserInGame());

    // A completed cell with lives: its level is noted, the profile's level is played.
    user()->SetFullLifeTimestamp(0);
    // A value other than 0 is put here first, so the check below proves that the start resets it.
    GamePlaySceneController::EditorLevel = 3;
    Cell(2).OnLevelMapItemButtonClicked();
    EXPECT_EQ(locator.SessionDataController->MapSelectedLevel(), 2);
    EXPECT_EQ(GamePlaySceneController::EditorLevel, 0);
    EXPECT_TRUE(user()->IsUserInGame());
    ASSERT_GT(FramesUntilScene("GameplayScene"), 0);
    engine.StepFrames(3);
    // The pressed cell was 2, yet the scene plays 5: the press is only noted and the profile's
    // level decides.
    EXPECT_EQ(engine.GetWorld().FindObjectOfType<GamePlaySceneController>()->CurrentLevel(), 5);
}

TEST_F(LevelMapTest, AGrowingGridMakesSquareCellsAndTakesTheHeightOfItsRows) {
    Boot(1);
    engine::World& world = engine.GetWorld();
    engine::RectTransform& rect =
        WidgetBuilder::Widget(world, "Grid", *world.Find("MenuCanvas"), {0.5f, 0.5f}, {300.0f, 10.0f});
    // A width of 300 over three columns gives cells of 100 by 100. Seven children fill rows of 3,
    // 3 and 1, so the height becomes 3 x 100 = 300. The starting height of 10 and the children's
    // own size of 5 are both replaced.
    auto& grid = rect.GetGameObject().AddComponent<VerticalGrowingGrid>();
    for (int i = 0; i < 7; ++i) {
        WidgetBuilder::Widget(world, "Child" + std::to_string(i), rect.GetGameObject(), {0.5f, 0.5f}, {5, 5});
    }
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(grid.CellSize().x, 100.0f);
    EXPECT_FLOAT_EQ(grid.CellSize().y, 100.0f);
    EXPECT_FLOAT_EQ(rect.Height(), 300.0f);
    EXPECT_EQ(grid.ConstraintCount(), 3);
}

}  // namespace
}  // namespace quendle
