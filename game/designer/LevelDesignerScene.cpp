/*
 * Builds the level designer's object tree in code and registers it as a loadable scene. Register
 * supplies the tile template and the build function; Build then creates the camera, the grid, the
 * canvas with its toolbar and finally the menu. The helpers create widgets, store references to
 * them in the fields of the components that use them, and bind button clicks to those components'
 * methods. Each component is therefore added before the helper that wires widgets to it runs.
 */
#include "game/designer/LevelDesignerScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardGrid.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/core/WidgetBuilder.h"
#include "game/designer/CreateItem.h"
#include "game/designer/CreateModePanelUI.h"
#include "game/designer/EditModePanelUI.h"
#include "game/designer/EditorUI.h"
#include "game/designer/LevelDesignerSceneController.h"
#include "game/designer/LevelEditorController.h"
#include "game/designer/LevelEditorTile.h"

namespace quendle {
namespace {

// Widget sizes and positions below are in these units, so a 1080 wide bar spans the whole
// reference width.
constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
// The board camera of the gameplay scene, so a level looks as it plays.
constexpr float CameraY = -0.45f;
// Kept positive and negated in Build, which puts the camera at z = -10.
constexpr float CameraDistance = 10.0f;
constexpr float CameraFieldOfView = 60.0f;
const engine::Color PanelColor = WidgetBuilder::PanelColor();
const engine::Color FieldColor = engine::Color::FromBytes(240, 240, 250, 255);
const engine::Color ButtonColor = engine::Color::FromBytes(94, 120, 220, 255);
// An alpha of 28 out of 255, about 11 percent, leaves a tile as a faint square.
const engine::Color TileColor = engine::Color::FromBytes(255, 255, 255, 28);
const engine::Color MarkColor = engine::Color::FromBytes(255, 220, 60, 150);

// Fills the given root with one tile: a faint square, the tile component and a hidden child used
// as the selection mark. Registered under TileTemplate, the name the grid refers to it by.
void BuildTile(engine::GameObject& root) {
    // A little less than a cell, so neighbouring tiles stay apart: with cells 0.715 wide a side is
    // about 0.672, which leaves a gap of about 0.043.
    const float side = BoardGrid::CellWidth * 0.94f;
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSize({side, side});
    sprite.SetColor(TileColor);
    sprite.SetSortingOrder(5);
    auto& tile = root.AddComponent<LevelEditorTile>();
    engine::GameObject& mark = root.GetWorld().CreateObject("SelectSprite", &root);
    auto& markSprite = mark.AddComponent<engine::SpriteRenderer>();
    markSprite.SetSize({side, side});
    markSprite.SetColor(MarkColor);
    // Far above the tile's own order of 5, so the mark draws over the square it covers.
    markSprite.SetSortingOrder(30);
    // A new tile is not selected, so its mark starts hidden.
    mark.SetActive(false);
    tile.SelectSprite = mark;
}

// Makes a text box: a panel that carries the InputField and two labels, one for the typed text and
// one for the hint. The position counts from the middle of the parent's top edge, so callers pass
// a negative y to go down.
engine::InputField& Field(engine::World& world, const char* name, engine::GameObject& parent,
                          engine::Vector2 position, const char* placeholder) {
    engine::Image& box =
        WidgetBuilder::Panel(world, name, parent, {0.5f, 1.0f}, {700.0f, 110.0f}, position, FieldColor);
    auto& field = box.GetGameObject().AddComponent<engine::InputField>();
    engine::Text& text = WidgetBuilder::Label(world, box.GetGameObject(), "", 56.0f, engine::Color::Black());
    field.SetTextComponent(&text);
    engine::Text& hint = WidgetBuilder::Label(world, box.GetGameObject(), placeholder, 56.0f,
                                              engine::Color::FromBytes(120, 120, 140, 255));
    field.SetPlaceholder(&hint);
    return field;
}

// Makes a small coloured square that signals a state. It starts hidden, and the caller keeps the
// returned object to switch it on and off.
engine::GameObject& Marker(engine::World& world, const char* name, engine::GameObject& parent,
                           engine::Vector2 position, engine::Color color) {
    engine::Image& image =
        WidgetBuilder::Panel(world, name, parent, {0.5f, 1.0f}, {120.0f, 120.0f}, position, color);
    // The square is for looking at only and must not catch presses meant for widgets around it.
    image.SetRaycastTarget(false);
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

// Needs a scene component that already exists, because the widgets are stored in its fields and
// the clicks are bound to its address.
void BuildMenuPanel(engine::World& world, engine::GameObject& canvas, LevelDesignerSceneController& scene) {
    engine::RectTransform& panelRect = WidgetBuilder::Stretched(world, "MenuPanel", canvas);
    engine::GameObject& panel = panelRect.GetGameObject();
    panel.AddComponent<engine::Image>().SetColor(PanelColor);
    scene.MenuPanel = panel;
    scene.UsernameInputField = Field(world, "UsernameInputField", panel, {0.0f, -400.0f}, "User name");
    scene.LevelInputField = Field(world, "LevelInputField", panel, {0.0f, -560.0f}, "Level");
    // The object names matter: OpenLevelButtonPath in the header spells out canvas, panel and
    // button, so renaming one of them breaks that path. The rows are 160 apart and the buttons 130
    // high, which leaves 30 between them.
    const auto button = [&](const char* name, const char* caption, float y) -> engine::Button& {
        return WidgetBuilder::Button(world, name, panel, {0.5f, 1.0f}, {700.0f, 130.0f}, {0.0f, y}, caption,
                                     ButtonColor);
    };
    button("OpenLevelButton", "Open level", -740.0f)
        .OnClick()
        .Add(&scene, &LevelDesignerSceneController::OnOpenLevelClicked);
    button("UploadAllLevelsButton", "Upload all levels", -900.0f)
        .OnClick()
        .Add(&scene, &LevelDesignerSceneController::OnUploadAllLevelsClicked);
    engine::Button& download = button("DownloadLevelsButton", "Download levels", -1060.0f);
    download.OnClick().Add(&scene, &LevelDesignerSceneController::OnDownloadAllLevelsClicked);
    scene.DownloadLevelsButton = download;
    button("CloseSceneButton", "Close", -1220.0f)
        .OnClick()
        .Add(&scene, &LevelDesignerSceneController::OnCloseSceneClicked);
    // The three upload markers share one spot, so the scene controller hides the loader before it
    // shows success or failure.
    scene.UploadLoader = Marker(world, "UploadLoader", panel, {0.0f, -1400.0f}, engine::Color::White());
    scene.UploadSuccessImage = Marker(world, "UploadSuccessImage", panel, {0.0f, -1400.0f},
                                      engine::Color::FromBytes(94, 196, 96, 255));
    scene.UploadFailImage =
        Marker(world, "UploadFailImage", panel, {0.0f, -1400.0f}, engine::Color::FromBytes(220, 80, 80, 255));
    engine::RectTransform& error =
        WidgetBuilder::Widget(world, "ErrorText", panel, {0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -1560.0f});
    engine::Text& errorText = WidgetBuilder::Label(world, error.GetGameObject(), "", 44.0f,
                                                   engine::Color::FromBytes(255, 120, 120));
    scene.ErrorText = errorText;
    // Hides the label's own object, not the ErrorText widget around it. ShowErrorMessage activates
    // the same object through scene.ErrorText, so the two must match.
    errorText.GetGameObject().SetActive(false);
}

// Lays out the palette, one button for erasing and one for each placeable kind, and hands the
// panel to the editor.
void BuildCreatePanel(engine::World& world, engine::GameObject& toolbar, EditorUI& editor) {
    engine::RectTransform& rect =
        WidgetBuilder::Widget(world, "CreatePanel", toolbar, {0.5f, 0.0f}, {1080.0f, 300.0f}, {0.0f, 0.0f});
    engine::GameObject& panelObject = rect.GetGameObject();
    auto& panel = panelObject.AddComponent<CreateModePanelUI>();
    editor.CreatePanel = panel;
    engine::Image& frame =
        WidgetBuilder::Panel(world, "SelectFrame", panelObject, {0.5f, 0.5f}, {64.0f, 64.0f}, {},
                             engine::Color::FromBytes(255, 220, 60, 120));
    frame.SetRaycastTarget(false);
    frame.GetGameObject().SetActive(false);
    panel._createItemSelectRectTransform = frame.GetComponent<engine::RectTransform>();
    // Twelve items fill a row: the last starts at 20 + 11 * 88 = 988 and ends at 1068, inside the
    // panel's 1080. Three rows end 276 below the top, inside its 300.
    constexpr int PerRow = 12;
    constexpr float Step = 88.0f;
    int index = 0;
    // The index counts from 0 whatever number Empty has, so the erasing item takes the top left
    // cell. Index 13, for example, falls in column 1 of row 1, at (108, -108).
    for (int value = static_cast<int>(BlockType::Empty); value <= BlockTypes::LastPlaced; ++value, ++index) {
        const auto kind = static_cast<BlockType>(value);
        // The caption is the kind's number, the same one a saved record holds as its type.
        const std::string label = kind == BlockType::Empty ? std::string("X") : std::to_string(value);
        const engine::Vector2 position{20.0f + Step * static_cast<float>(index % PerRow),
                                       -20.0f - Step * static_cast<float>(index / PerRow)};
        engine::Button& button = WidgetBuilder::Button(
            world, "CreateItem" + std::string(kind == BlockType::Empty ? "Empty" : label), panelObject,
            {0.0f, 1.0f}, {80.0f, 80.0f}, position, label, ButtonColor, 36.0f);
        auto& item = button.GetGameObject().AddComponent<CreateItem>();
        // The kind on the item, not the caption, says what a press selects.
        item.BlockType = kind;
        item._createItemButton = button;
    }
}

// Builds the hit point tools in the same rectangle of the toolbar as the palette.
void BuildEditPanel(engine::World& world, engine::GameObject& toolbar, EditorUI& editor) {
    engine::RectTransform& rect =
        WidgetBuilder::Widget(world, "EditPanel", toolbar, {0.5f, 0.0f}, {1080.0f, 300.0f}, {0.0f, 0.0f});
    engine::GameObject& panelObject = rect.GetGameObject();
    auto& panel = panelObject.AddComponent<EditModePanelUI>();
    panel.EditorUI = editor;
    // Shifted 150 to the left so that the 700 wide box leaves room for the OK button at the right
    // edge.
    panel.NumberField = Field(world, "NumberField", panelObject, {-150.0f, -40.0f}, "Hit points");
    WidgetBuilder::Button(world, "OkButton", panelObject, {1.0f, 1.0f}, {180.0f, 110.0f}, {-20.0f, -40.0f},
                          "OK", ButtonColor)
        .OnClick()
        .Add(&panel, &EditModePanelUI::OnOkClicked);
    WidgetBuilder::Button(world, "DeselectAllButton", panelObject, {0.5f, 1.0f}, {500.0f, 100.0f},
                          {0.0f, -170.0f}, "Deselect all", ButtonColor)
        .OnClick()
        .Add(&panel, &EditModePanelUI::OnDeselectAllClicked);
    editor.EditPanel = panel;
    // Both tool panels cover the same area, so only one may show at a time. The palette is left
    // active and this one starts hidden.
    panelObject.SetActive(false);
}

// Builds the top bar, the two scroll buttons and the tool area. The editor component must exist
// already, since its address goes into the click handlers.
void BuildToolbar(engine::World& world, engine::GameObject& canvas, EditorUI& editor) {
    engine::RectTransform& top =
        WidgetBuilder::Widget(world, "TopBar", canvas, {0.5f, 1.0f}, {1080.0f, 180.0f}, {0.0f, 0.0f});
    engine::GameObject& bar = top.GetGameObject();
    engine::RectTransform& name =
        WidgetBuilder::Widget(world, "LevelName", bar, {0.0f, 0.5f}, {300.0f, 120.0f}, {20.0f, 0.0f});
    editor.LevelName = WidgetBuilder::Label(world, name.GetGameObject(), "", 52.0f);
    // Buttons are 140 wide and placed 150 apart, from 330, just right of the level name, up to
    // 930. The last one ends at 1070, within the bar's 1080.
    const auto button = [&](const char* buttonName, const char* caption, float x) -> engine::Button& {
        return WidgetBuilder::Button(world, buttonName, bar, {0.0f, 0.5f}, {140.0f, 110.0f}, {x, 0.0f},
                                     caption, ButtonColor, 36.0f);
    };
    button("CreateModeButton", "Create", 330.0f).OnClick().Add(&editor, &EditorUI::OnCreateModeClicked);
    button("EditModeButton", "Edit", 480.0f).OnClick().Add(&editor, &EditorUI::OnEditModeClicked);
    button("SaveButton", "Save", 630.0f).OnClick().Add(&editor, &EditorUI::OnSaveClicked);
    button("PlayButton", "Play", 780.0f).OnClick().Add(&editor, &EditorUI::OnPlayClicked);
    button("ExitButton", "Exit", 930.0f).OnClick().Add(&editor, &EditorUI::OnExitClicked);

    // The scroll buttons hang on the canvas itself, at the middle of its right edge, 80 above and
    // 80 below it. The editor keeps both references because it disables a button when the grid
    // reaches that end.
    engine::Button& up = WidgetBuilder::Button(world, "UpButton", canvas, {1.0f, 0.5f}, {110.0f, 110.0f},
                                               {-10.0f, 80.0f}, "^", ButtonColor);
    up.OnClick().Add(&editor, &EditorUI::OnScrollUpClicked);
    editor.UpButton = up;
    engine::Button& down = WidgetBuilder::Button(world, "DownButton", canvas, {1.0f, 0.5f}, {110.0f, 110.0f},
                                                 {-10.0f, -80.0f}, "v", ButtonColor);
    down.OnClick().Add(&editor, &EditorUI::OnScrollDownClicked);
    editor.DownButton = down;

    engine::RectTransform& bottom =
        WidgetBuilder::Widget(world, "Tools", canvas, {0.5f, 0.0f}, {1080.0f, 300.0f}, {0.0f, 0.0f});
    BuildCreatePanel(world, bottom.GetGameObject(), editor);
    BuildEditPanel(world, bottom.GetGameObject(), editor);
}

}  // namespace

// Can be called repeatedly: the template and the scene live in separate registries, and each is
// checked before it is added.
void LevelDesignerScene::Register(engine::SceneManager& scenes, engine::World& world) {
    if (!world.Templates().Contains(TileTemplate)) {
        world.Templates().Register(TileTemplate, &BuildTile);
    }
    if (!scenes.IsRegistered(LevelDesignerSceneName)) {
        scenes.Register(std::string(LevelDesignerSceneName), &Build);
    }
}

// Runs on a scene load and creates everything from nothing. References between components are
// filled in here, and Start of the scene controller relies on them.
void LevelDesignerScene::Build(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, CameraY, -CameraDistance});
    cameraObject.AddComponent<engine::Camera>().SetFieldOfView(CameraFieldOfView);

    engine::GameObject& gridObject = world.CreateObject("LevelEditorController");
    auto& grid = gridObject.AddComponent<LevelEditorController>();
    const ControllerManager* locator = ControllerManager::Instance();
    // True when there is no controller manager or when it holds no block controller. Otherwise the
    // grid's own reference stays unset here.
    if (locator == nullptr || !locator->BlockPrefabController) {
        // Without the starter scene's copy the scene reads the block templates itself.
        auto& templates = world.CreateObject("BlockPrefabController").AddComponent<BlockPrefabController>();
        templates.BlockPrefabs = BlockTemplates::LoadFromResources();
        grid._blockPrefabController = templates;
    }
    // This is a name, not an object, so Register must have put the template into this world's
    // registry.
    grid.LevelEditorTilePrefab = TileTemplate;
    // The tiles hang below the grid object, so moving the grid to scroll it moves all of them
    // together.
    grid.TileParent = world.CreateObject("Tiles", &gridObject);

    engine::GameObject& canvas = world.CreateObject("DesignerCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Added before BuildToolbar, which binds clicks to it and fills its fields.
    auto& editor = canvas.AddComponent<EditorUI>();
    editor.LevelEditorController = grid;
    BuildToolbar(world, canvas, editor);

    auto& scene = canvas.AddComponent<LevelDesignerSceneController>();
    scene.LevelEditorController = grid;
    scene.EditorUI = editor;
    BuildMenuPanel(world, canvas, scene);
}

}  // namespace quendle
