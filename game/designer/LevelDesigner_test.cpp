/*
 * Tests the designer scene as a whole, from tile presses to the stored record and the request
 * body. The fixture sets up the shared controllers and registers both the designer and the
 * gameplay scene; Designer then loads the scene and caches its main components for the test. Tests
 * act through the palette buttons and the handlers, and check the grid's record, the preference
 * store, the log and the requests that reached the scripted server. The level hand-off is static
 * state, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"
#include "game/core/SceneNames.h"
#include "game/designer/CreateItem.h"
#include "game/designer/CreateModePanelUI.h"
#include "game/designer/EditModePanelUI.h"
#include "game/designer/EditorUI.h"
#include "game/designer/LevelDesignerScene.h"
#include "game/designer/LevelDesignerSceneController.h"
#include "game/designer/LevelEditorController.h"
#include "game/designer/LevelEditorTile.h"
#include "game/field/BrickController.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/gameplay/GameplayUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/profile/MetaFixture.h"

namespace quendle {
namespace {

// A float position that lies exactly `cells` cells past `anchor` as the save divides it (not
// every half has one).
float AtCells(float cells, float anchor) {
    // The product may be off by a rounding step, so the loops move the position one representable
    // float at a time, first up while the quotient is too small, then down while it is too large.
    // For 2.5 cells from 0 the search starts near 1.7875. The check at the end fails for a value
    // that no float can reach.
    float position = anchor + cells * BoardGrid::CellWidth;
    while ((position - anchor) / BoardGrid::CellWidth < cells) {
        position = std::nextafter(position, 100.0f);
    }
    while ((position - anchor) / BoardGrid::CellWidth > cells) {
        position = std::nextafter(position, -100.0f);
    }
    EXPECT_EQ((position - anchor) / BoardGrid::CellWidth, cells);
    return position;
}

// The designer scene over the profile's controllers, the block templates and the gameplay
// scene, with the backend at the loopback peer.
class LevelDesignerTest : public testing::MetaFixture {
protected:
    // StartUp comes first because the rest hangs on the locator it provides. With the block
    // controller stored there, the scene doesn't build one of its own.
    void SetUp() override {
        StartUp();
        auto& templates = locator->GetGameObject().AddComponent<BlockPrefabController>();
        templates.BlockPrefabs = BlockTemplates::LoadFromResources();
        locator->BlockPrefabController = templates;
        lives = &locator->GetGameObject().AddComponent<LifeController>();
        locator->LifeController = *lives;
        // Tests load scenes, and the one with the play test loads several. The locator and its
        // controllers must survive that.
        engine.GetWorld().DontDestroyOnLoad(locator->GetGameObject());
        GameplaySceneBuilder::Install(engine, services);
        LevelDesignerScene::Register(engine.Scenes(), engine.GetWorld());
        engine.Step();
    }

    // Both values outlive the scene and the test. A leftover 5000 would make the next test's scene
    // open that level.
    void TearDown() override {
        LevelDesignerSceneController::EditorLevel = 0;
        GamePlaySceneController::EditorLevel = 0;
    }

    // Loads the scene with the given level handed over; 0 leaves it at the menu. The level must be
    // set before the load, since Start reads it. The cached pointers belong to this scene and must
    // not be used after another one has loaded.
    LevelDesignerSceneController& Designer(int level) {
        LevelDesignerSceneController::EditorLevel = level;
        engine.Scenes().LoadSceneNow(LevelDesignerSceneName);
        engine.Step();
        scene = engine.GetWorld().FindObjectOfType<LevelDesignerSceneController>();
        grid = scene->LevelEditorController.Get();
        editor = scene->EditorUI.Get();
        return *scene;
    }

    // Only for cells on the grid, columns -4 to 4 and rows -4 to 16; elsewhere the lookup gives
    // null.
    LevelEditorTile& Tile(int x, int y) { return *grid->GetLevelEditorTile(x, y); }

    void Select(BlockType kind) {
        CreateModePanelUI& panel = *editor->CreatePanel;
        for (CreateItem* item : engine.GetWorld().FindObjectsOfType<CreateItem>()) {
            if (item->BlockType == kind) {
                // Pressing the selected item again would deselect it, so the press is skipped when
                // the item is already chosen.
                if (panel.CurrentSelectedCreateItem() != item) {
                    item->_createItemButton->OnClick().Invoke();
                }
                return;
            }
        }
        FAIL() << "no palette item";
    }

    std::string Saved(int level) { return store->GetString(LevelRecords::PreferenceKey(level)); }

    // Prepares the server's answer to a bulk or single save, and must run before the request goes
    // out. The HTTP status stays 200; a refusal is told only by a code other than 0 in the body.
    void Upload(int code) {
        server.Script("/adminPanel/saveEditorLevels",
                      {200, "application/json", {}, R"({"serverReturnCode":)" + std::to_string(code) + "}"});
    }

    void EnterAndOpen(const std::string& username, const std::string& level) {
        scene->UsernameInputField->SetText(username);
        scene->LevelInputField->SetText(level);
        scene->OnOpenLevelClicked();
    }

    LifeController* lives = nullptr;
    LevelDesignerSceneController* scene = nullptr;
    LevelEditorController* grid = nullptr;
    EditorUI* editor = nullptr;
};

// Nine columns times 21 rows give the 189 tiles. Tile (4, 16), for example, lies at x = 2.86 and y
// = 11.575.
TEST_F(LevelDesignerTest, TheGridHas189TilesKeyedByColumnAndRowAtTheirBoardCells) {
    Designer(0);
    EXPECT_TRUE(scene->MenuPanel->ActiveSelf());
    EXPECT_FALSE(editor->IsInited());
    EXPECT_EQ(grid->TilesCount(), LevelEditorController::TileCount);
    EXPECT_EQ(LevelEditorController::ReturnLevelEditorTileKey(-4, 16), "-4,16");
    for (const auto& [x, y] : {std::pair{-4, -4}, {4, 16}, {0, 0}}) {
        LevelEditorTile& tile = Tile(x, y);
        EXPECT_EQ(tile.X, x);
        EXPECT_EQ(tile.Y, y);
        const engine::Vector3 at = tile.GetTransform().Position();
        EXPECT_NEAR(at.x, x * 0.715f, 1e-4f);
        EXPECT_NEAR(at.y, y * 0.715f + 0.135f, 1e-4f);
    }
    // One step past each of the four edges.
    for (const auto& [x, y] : {std::pair{5, 0}, {-5, 0}, {0, -5}, {0, 17}}) {
        EXPECT_EQ(grid->GetLevelEditorTile(x, y), nullptr);
    }
}

TEST_F(LevelDesignerTest, ATwoByTwoBlockIsPlacedWhereItFitsReplacedWholeAndErasedWhole) {
    Designer(5000);
    ASSERT_TRUE(editor->IsInited());
    EXPECT_EQ(editor->LevelName->GetText(), "Level 5000");
    Select(BlockType::SquareBrick2By2);
    // The pressed tile becomes the block's lower left cell. From column 4 it would need column 5,
    // which doesn't exist, so nothing is placed.
    editor->TileClicked(Tile(4, 0));
    EXPECT_TRUE(grid->CurrentRecord().blocks.empty());

    editor->TileClicked(Tile(3, 0));
    BlockController* big = Tile(3, 0).LinkedBlockController.Get();
    ASSERT_NE(big, nullptr);
    // The four tiles share one block, and each links to the other three. That is how a press on
    // one of them can clear the whole block.
    for (const auto& [x, y] : {std::pair{4, 0}, {3, 1}, {4, 1}}) {
        EXPECT_EQ(Tile(x, y).LinkedBlockController.Get(), big);
        EXPECT_EQ(Tile(x, y).LinkedLevelEditorTiles.size(), 3U);
    }
    // A single brick on any of its cells takes the whole 2x2 block away.
    Select(BlockType::Brick);
    editor->TileClicked(Tile(4, 1));
    auto record = grid->CurrentRecord();
    ASSERT_EQ(record.blocks.size(), 1U);
    // A freshly placed brick starts with one hit point.
    EXPECT_EQ(record.blocks[0], (BlockDTO{4, 1, BlockType::Brick, 1}));
    EXPECT_EQ(Tile(3, 0).LinkedBlockController.Get(), nullptr);

    Select(BlockType::SquareBrick2By2);
    editor->TileClicked(Tile(3, 0));
    Select(BlockType::Empty);
    // Erases through the corner opposite the one it was placed from, and all four tiles must come
    // free.
    editor->TileClicked(Tile(4, 1));
    EXPECT_TRUE(grid->CurrentRecord().blocks.empty());
    for (const auto& [x, y] : {std::pair{3, 0}, {4, 0}, {3, 1}, {4, 1}}) {
        EXPECT_EQ(Tile(x, y).LinkedBlockController.Get(), nullptr);
    }
    // A second press on the selected item deselects it, and no item erases too.
    Select(BlockType::Brick);
    auto* brickItem = editor->CreatePanel->CurrentSelectedCreateItem();
    brickItem->_createItemButton->OnClick().Invoke();
    EXPECT_EQ(editor->CreatePanel->CurrentSelectedCreateItem(), nullptr);
}

TEST_F(LevelDesignerTest, HitPointsGoToTheSelectedBricksAndUnreadableOnesReadZero) {
    Designer(5000);
    Select(BlockType::Brick);
    editor->TileClicked(Tile(0, 0));
    editor->TileClicked(Tile(1, 0));
    Select(BlockType::SquareBlockFixed);
    editor->TileClicked(Tile(2, 0));
    editor->OpenEditPanel();
    // Two bricks, a fixed block and an empty tile are pressed, so two of the four end up selected.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}}) {
        editor->TileClicked(Tile(x, y));
    }
    // Only tiles holding a brick are selected.
    EXPECT_EQ(editor->SelectedTiles().size(), 2U);
    EditModePanelUI& panel = *editor->EditPanel;
    struct Case {
        const char* entered;
        int health;
    };
    // The text must be a number as a whole: "12x" gives 0, not 12. The last case shows that a
    // value can be set again after a zero.
    for (const Case c : {Case{"7", 7}, Case{"abc", 0}, Case{"12x", 0}, Case{"25", 25}}) {
        panel.NumberField->SetText(c.entered);
        panel.OnOkClicked();
        const auto record = grid->CurrentRecord();
        EXPECT_EQ(record.blocks[0].health, c.health) << c.entered;
        EXPECT_EQ(record.blocks[1].health, c.health) << c.entered;
        // The record keeps the order of placing, so index 2 is the fixed block, which was not
        // selected.
        EXPECT_EQ(record.blocks[2].health, 0);
    }
    // A second click deselects; deselect all empties the selection.
    editor->TileClicked(Tile(0, 0));
    EXPECT_EQ(editor->SelectedTiles().size(), 1U);
    panel.OnDeselectAllClicked();
    EXPECT_TRUE(editor->SelectedTiles().empty());
    EXPECT_FALSE(Tile(1, 0).IsSelected());
}

TEST_F(LevelDesignerTest, TheGridScrollsOverSteps0To11) {
    Designer(5000);
    EXPECT_FALSE(editor->DownButton->Interactable());
    // Eleven presses reach the top step and the twelfth must change nothing. The up button stays
    // enabled after presses 1 to 10 and is disabled from the eleventh on.
    for (int step = 1; step <= 12; ++step) {
        editor->OnScrollUpClicked();
        EXPECT_EQ(editor->UpButton->Interactable(), step <= 10) << step;
    }
    EXPECT_EQ(editor->ScrollStep(), 11);
    EXPECT_NEAR(grid->GetTransform().Position().y, -11 * 0.715f, 1e-4f);
    // Scrolling lowers the grid by 11 rows, so the tile of row 16 now stands where row 5 was, at y
    // = 3.71.
    EXPECT_NEAR(Tile(0, 16).GetTransform().Position().y, 5 * 0.715f + 0.135f, 1e-3f);
    // Twelve presses for eleven steps, so the last one checks the lower limit.
    for (int step = 10; step >= -1; --step) {
        editor->OnScrollDownClicked();
    }
    EXPECT_EQ(editor->ScrollStep(), 0);
    EXPECT_FALSE(editor->DownButton->Interactable());
    EXPECT_TRUE(editor->UpButton->Interactable());
}

TEST_F(LevelDesignerTest, SavingRoundsHalvesToEvenStoresTheExactRecordAndUploadsItInTheAdminForm) {
    Upload(0);
    Designer(5000);
    Select(BlockType::Brick);
    editor->TileClicked(Tile(0, 0));
    editor->TileClicked(Tile(1, 0));
    editor->TileClicked(Tile(2, 0));
    Select(BlockType::SquareBlockFixed);
    editor->TileClicked(Tile(-4, 16));
    std::vector<engine::Transform*> bricks;
    // Bricks hang directly below the grid object. They are collected in the order they were
    // placed, which is also their order in the record.
    for (engine::Transform* child : grid->GetTransform().Children()) {
        if (child->GetGameObject().GetComponent<BrickController>() != nullptr) {
            bricks.push_back(child);
        }
    }
    ASSERT_EQ(bricks.size(), 3U);
    // Lies on a cell: -2.145 / 0.715 gives column -3 and (4.425 - 0.135) / 0.715 gives row 6. The
    // saved cells below follow from these moved positions, not from the tiles first pressed.
    bricks[0]->SetLocalPosition({-2.145f, 4.425f, 0.0f});
    // Halves go to the even neighbour: 2.5 to 2, 1.5 to 2, -1.5 to -2, 4.5 to 4.
    bricks[1]->SetLocalPosition({AtCells(2.5f, 0.0f), AtCells(1.5f, BoardGrid::AnchorYOffset), 0.0f});
    bricks[2]->SetLocalPosition({AtCells(-1.5f, 0.0f), AtCells(4.5f, BoardGrid::AnchorYOffset), 0.0f});
    editor->OnSaveClicked();
    // The store must hold this text character for character, including the order of the fields.
    const std::string expected =
        R"({"level":5000,"version":0,"blocks":[{"x":-3,"y":6,"type":0,"health":1},{"x":2,"y":2,"type":0,)"
        R"("health":1},{"x":-2,"y":4,"type":0,"health":1},{"x":-4,"y":16,"type":33,"health":0}]})";
    EXPECT_EQ(Saved(5000), expected);

    ASSERT_TRUE(server.WaitForRequests(1));
    const auto body = engine::Json::Parse(server.Requests().back().body);
    ASSERT_TRUE(body);
    EXPECT_EQ(engine::Json::Get<std::string>(*body, "key", ""), std::string(128, 'K'));
    // The upload carries the same record in Base64, so decoding it must give back the stored text.
    const std::string encoded = engine::Json::Get<std::string>((*body)["data"][0], "levelData", "");
    const auto decoded = engine::Base64::Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded.Value().begin(), decoded.Value().end()), expected);
    // Even a short run of the key must not turn up in the log.
    EXPECT_FALSE(log.Contains(std::string(16, 'K')));
}

TEST_F(LevelDesignerTest, ARecordBlockOffTheGridOrOverAnotherIsKeptWithoutATileAndSavedBack) {
    // The first block lies one row below the grid. The second covers (2, 3) as well, where the
    // third one sits.
    const std::string record =
        R"({"level":9,"version":0,"blocks":[{"x":0,"y":-5,"type":0,"health":4},{"x":1,"y":2,"type":31,"health":3},)"
        R"({"x":2,"y":3,"type":0,"health":6}]})";
    store->SetString(LevelRecords::PreferenceKey(9), record);
    Designer(9);
    EXPECT_EQ(log.Count("outside the designer's grid"), 1);
    EXPECT_EQ(log.Count("overlaps an earlier block"), 1);
    EXPECT_NE(Tile(1, 2).LinkedBlockController.Get(), nullptr);
    // The tile stays with the block that came first; the later one is kept in the record alone.
    EXPECT_EQ(Tile(2, 3).LinkedBlockController.Get(), Tile(1, 2).LinkedBlockController.Get());
    editor->SaveLevel();
    // Saving without an edit must give back the same text, so blocks without a tile are not lost.
    EXPECT_EQ(Saved(9), record);
}

TEST_F(LevelDesignerTest, AFirstOpenUploadsEverySavedLevelAndStoresTheTimeOnlyOnSuccess) {
    Designer(0);
    EnterAndOpen("de", "3");
    EXPECT_EQ(scene->ErrorText->GetText(), "Kisa kullanici adi");
    EnterAndOpen("designer", "");
    EXPECT_EQ(scene->ErrorText->GetText(), "Gecersiz Level");

    // Level 1301 lies just past the upload range, so two of the three records are sent.
    for (int level : {2, 1300, 1301}) {
        store->SetString(LevelRecords::PreferenceKey(level), R"({"level":)" + std::to_string(level) + "}");
    }
    Upload(3);
    EnterAndOpen("designer", "3");
    // The upload was due, so the level is not opened yet and the loader shows.
    EXPECT_FALSE(editor->IsInited());
    EXPECT_TRUE(scene->UploadLoader->ActiveSelf());
    ASSERT_TRUE(Pump([&] { return scene->UploadFailImage->ActiveSelf(); }));
    // After a refusal no time is stored, which keeps the upload due for the next attempt.
    EXPECT_FALSE(store->HasKey(LevelDesignerSceneController::UploadTimestampKey));
    EXPECT_EQ(scene->ErrorText->GetText(), LevelDesignerSceneController::UploadFailedMessage);
    const auto sent = engine::Json::Parse(server.Requests().back().body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(engine::Json::Get<std::string>(*sent, "username", ""), "designer");
    ASSERT_EQ((*sent)["data"].size(), 2U);
    EXPECT_EQ(engine::Json::Get<int>((*sent)["data"][1], "level", 0), 1300);
    EXPECT_EQ(log.Count(" uploaded"), 2);

    Upload(0);
    EnterAndOpen("designer", "3");
    ASSERT_TRUE(Pump([&] { return scene->UploadSuccessImage->ActiveSelf(); }));
    // The test clock counts in milliseconds, the stored time in seconds.
    EXPECT_EQ(store->GetInt(LevelDesignerSceneController::UploadTimestampKey), StartUtcMs / 1000);
    EXPECT_EQ(store->GetString(LevelDesignerSceneController::UsernameKey), "designer");
    // The upload is now recent, so the same input opens the level at once, and the request count
    // stays at two.
    EnterAndOpen("designer", "3");
    EXPECT_TRUE(editor->IsInited());
    EXPECT_FALSE(scene->MenuPanel->ActiveSelf());
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(LevelDesignerTest, WithoutTheAdminKeyTheUploadFailsWithAMessageAndNothingIsSent) {
    // The settings are changed after SetUp and before the upload, so the missing key is in effect
    // when the request would be made.
    GameBackendSettings settings = GameBackendSettings::Current();
    settings.adminKey.clear();
    GameBackendSettings::SetCurrent(settings);
    Designer(0);
    EnterAndOpen("designer", "3");
    ASSERT_TRUE(Pump([&] { return scene->UploadFailImage->ActiveSelf(); }));
    EXPECT_EQ(scene->ErrorText->GetText(), LevelDesignerSceneController::UploadFailedMessage);
    // The failure comes up before anything reaches the server, yet the user sees the same message
    // as for a refusal.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(editor->IsInited());
}

TEST_F(LevelDesignerTest, APlayTestTakesNoLifeAndPauseReturnsToTheDesignerAtTheSameLevel) {
    Upload(0);
    Designer(5000);
    Select(BlockType::Brick);
    // Placed but not saved by hand; the record read at the end shows that the brick is still there
    // after the trip to gameplay.
    editor->TileClicked(Tile(0, 2));
    const int livesBefore = lives->GetCurrentLife();
    editor->OnPlayClicked();
    // The scene change needs frames to take effect, so the engine steps before the new scene is
    // looked up.
    engine.Step();
    engine.Step();
    auto* gameplay = engine.GetWorld().FindObjectOfType<GamePlaySceneController>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene().name, GameplaySceneName);
    EXPECT_EQ(gameplay->CurrentLevel(), 5000);
    // The count is compared after the level has started, so a life charged on entry would show up
    // here.
    EXPECT_EQ(lives->GetCurrentLife(), livesBefore);

    engine.GetWorld().FindObjectOfType<GameplayUI>()->OnPauseButtonClicked();
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.Scenes().ActiveScene().name, LevelDesignerSceneName);
    // The cached editor belonged to the scene that was unloaded, so the new one has to be looked
    // up.
    auto* back = engine.GetWorld().FindObjectOfType<EditorUI>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsInited());
    EXPECT_EQ(back->LevelName->GetText(), "Level 5000");
    EXPECT_EQ(back->LevelEditorController->CurrentRecord().blocks.size(), 1U);
}

}  // namespace
}  // namespace quendle
