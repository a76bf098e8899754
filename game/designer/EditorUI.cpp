/*
 * Turns pointer presses into changes of the level grid. Init sets the level and opens create mode;
 * from then on Update maps each press in the game area to a tile and passes it to TileClicked,
 * which acts by the current mode. The selected tiles are kept in one list that both modes share:
 * edit mode fills it and create mode hides it. Saving writes the grid to the preferences before
 * uploading it, and play-testing saves first.
 */
#include "game/designer/EditorUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/designer/CreateItem.h"
#include "game/designer/CreateModePanelUI.h"
#include "game/designer/EditModePanelUI.h"
#include "game/designer/LevelDesignerSceneController.h"
#include "game/designer/LevelEditorController.h"
#include "game/designer/LevelEditorTile.h"
#include "game/field/BrickController.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/meta/profile/NetworkController.h"

namespace quendle {
namespace {

// The camera's distance to the board, where the pointer meets it.
constexpr float BoardDepth = 10.0f;

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void EditorUI::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _blockPrefabController = locator->BlockPrefabController;
        _networkController = locator->NetworkController;
    }
    // The grid starts at step 0, so there is nothing to scroll down to yet.
    if (engine::Button* down = DownButton.Get()) {
        down->SetInteractable(false);
    }
}

void EditorUI::Init(int level, std::string username) {
    _level = level;
    _username = std::move(username);
    if (engine::Text* name = LevelName.Get()) {
        name->SetText("Level " + std::to_string(level));
    }
    // Update ignores presses until this is set.
    _isInited = true;
    OpenCreatePanel();
}

void EditorUI::OpenCreatePanel() {
    _editorMode = EditorMode::CreateMode;
    SetShown(CreatePanel.Get(), true);
    SetShown(EditPanel.Get(), false);
    // Only the marks are hidden. The list is kept, so going back to edit mode shows the same
    // selection again.
    ShowSelectedTiles(false);
}

void EditorUI::OpenEditPanel() {
    _editorMode = EditorMode::EditMode;
    SetShown(CreatePanel.Get(), false);
    SetShown(EditPanel.Get(), true);
    ShowSelectedTiles(true);
}

// The ratio is folded to at most 1, so both orientations share the same limits. 1080 by 1920 gives
// 0.5625 and allows heights between 0.11 and 0.86 of the screen; the taller 1080 by 2400 gives
// 0.45 and narrows that to between 0.18 and 0.79. The limits themselves are outside the area, and
// a screen without height is refused before the division.
bool EditorUI::IsTouchInGameArea(engine::Vector2 pointer, engine::Vector2 screenSize, bool overWidget) {
    if (overWidget || screenSize.y <= 0.0f) {
        return false;
    }
    float ratio = screenSize.x / screenSize.y;
    if (ratio > 1.0f) {
        ratio = 1.0f / ratio;
    }
    const float height = pointer.y / screenSize.y;
    return ratio < 0.56f ? height > 0.18f && height < 0.79f : height > 0.11f && height < 0.86f;
}

void EditorUI::Update() {
    if (!_isInited || !engine::Input::GetMouseButtonDown(0) || !LevelEditorController) {
        return;
    }
    const engine::Vector2 pointer = engine::Input::MousePosition().XY();
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Vector2 screen{static_cast<float>(engine::Display::Width()),
                                 static_cast<float>(engine::Display::Height())};
    if (!IsTouchInGameArea(pointer, screen, events != nullptr && events->IsPointerOverGameObject())) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // The tile under the pointer is the one whose cell holds the board point, the grid's scroll
    // taken off.
    const engine::Vector3 board = camera->ScreenToWorldPoint({pointer.x, pointer.y, BoardDepth});
    const engine::Vector3 grid = LevelEditorController->GetTransform().Position();
    const BoardCell cell = BoardGrid::CellAt({board.x - grid.x, board.y - grid.y});
    // A press beside the grid finds no tile and does nothing.
    if (LevelEditorTile* tile = LevelEditorController->GetLevelEditorTile(cell.x, cell.y)) {
        TileClicked(*tile);
    }
}

void EditorUI::TileClicked(LevelEditorTile& tile) {
    if (_editorMode == EditorMode::EditMode) {
        // TriggerSelect flips the tile and returns its new state, so a second press takes it off
        // the list again.
        if (tile.TriggerSelect()) {
            _selectedLevelTiles.emplace_back(tile);
        } else {
            RemoveFromSelection(tile);
        }
        return;
    }
    // Create mode is about to change what lies on this tile, so it leaves the selection before
    // that.
    RemoveFromSelection(tile);
    const CreateItem* item = CreatePanel ? CreatePanel->CurrentSelectedCreateItem() : nullptr;
    if (item != nullptr && item->BlockType != BlockType::Empty) {
        if (IsBlockSettleAppropriate(tile, item->BlockType)) {
            LevelEditorController->PlaceBlock(tile, item->BlockType, 1);
        }
        return;
    }
    // The loop runs over a copy, so it stays valid even if resetting a covered tile changes this
    // tile's list. The pressed tile itself is reset last.
    const auto linked = tile.LinkedLevelEditorTiles;
    for (const auto& other : linked) {
        if (LevelEditorTile* covered = other.Get()) {
            covered->ResetLevelEditorTile();
        }
    }
    tile.ResetLevelEditorTile();
}

bool EditorUI::IsBlockSettleAppropriate(const LevelEditorTile& tile, BlockType kind) const {
    const BlockTemplate* blockTemplate =
        LevelEditorController ? LevelEditorController->TemplateOf(kind) : nullptr;
    if (blockTemplate == nullptr) {
        return false;
    }
    // For an offset of (1, 1), a press on tile (3, 4) needs a tile at (4, 5). A zero offset ends
    // on the pressed tile, which is known to exist.
    const BoardCell offset = blockTemplate->settleTilesOffset;
    return (offset.x == 0 && offset.y == 0) ||
           LevelEditorController->GetLevelEditorTile(tile.X + offset.x, tile.Y + offset.y) != nullptr;
}

void EditorUI::EditSelectedBricks(int health) {
    for (const auto& entry : _selectedLevelTiles) {
        const LevelEditorTile* tile = entry.Get();
        BlockController* block = tile != nullptr ? tile->LinkedBlockController.Get() : nullptr;
        // Tiles can be selected whatever they hold, so empty ones and other blocks are skipped.
        // This check is also what makes the cast below valid.
        if (block == nullptr || !block->IsBrick()) {
            continue;
        }
        auto* brick = static_cast<BrickController*>(block);
        brick->Health = health;
        // The limits depend on the level and are set before the colour is worked out; the colour
        // and the text then follow the new health.
        brick->SetColorLimits(_level);
        brick->UpdateColor(false);
        brick->UpdateHealthText();
    }
}

void EditorUI::DeselectAllTiles() {
    for (const auto& entry : _selectedLevelTiles) {
        if (LevelEditorTile* tile = entry.Get()) {
            // Hidden before the list is cleared, as afterwards nothing here would tell which tiles
            // are marked.
            tile->Show(false);
        }
    }
    _selectedLevelTiles.clear();
}

void EditorUI::ShowSelectedTiles(bool show) {
    for (const auto& entry : _selectedLevelTiles) {
        if (LevelEditorTile* tile = entry.Get()) {
            tile->Show(show);
        }
    }
}

void EditorUI::SaveLevel() {
    if (!LevelEditorController) {
        return;
    }
    const std::string text = LevelRecords::Write(LevelEditorController->CurrentRecord());
    engine::Preferences& preferences = engine::Preferences::Current();
    // The copy on the device is written first, so it remains when the upload fails or there is no
    // network controller.
    preferences.SetString(LevelRecords::PreferenceKey(_level), text);
    preferences.Save();
    if (NetworkController* network = _networkController.Get()) {
        // The reply may come after this scene has gone, so the callback holds a copy of the number
        // and not the editor.
        const int level = _level;
        network->SaveEditorLevelRequest(
            _username, {LevelDesignerSceneController::UploadEntry(level, text)},
            [level](const BaseResponseDTO& reply) {
                if (reply.serverReturnCode != 0) {
                    engine::Log::Warning("EditorUI: level " + std::to_string(level) +
                                         " is saved on this device; its upload failed");
                }
            });
    }
}

void EditorUI::OnPlayClicked() {
    SaveLevel();
    // A static outlives the scene change and carries the level number over; it is set before the
    // load is requested.
    GamePlaySceneController::EditorLevel = _level;
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(GameplaySceneName);
    }
}

void EditorUI::OnExitClicked() {
    // Leaves without saving: changes since the last SaveLevel are not written.
    LevelDesignerSceneController::EditorLevel = 0;
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(LevelDesignerSceneName);
    }
}

void EditorUI::OnScrollUpClicked() {
    if (_scrollStep >= LastScrollStep) {
        return;
    }
    ++_scrollStep;
    if (LevelEditorController) {
        LevelEditorController->SetStep(_scrollStep);
    }
    if (engine::Button* down = DownButton.Get()) {
        down->SetInteractable(true);
    }
    // True only at step 11, the last one, so this number has to change together with
    // LastScrollStep.
    if (engine::Button* up = UpButton.Get(); up != nullptr && _scrollStep > 10) {
        up->SetInteractable(false);
    }
}

void EditorUI::OnScrollDownClicked() {
    if (_scrollStep <= 0) {
        return;
    }
    --_scrollStep;
    if (LevelEditorController) {
        LevelEditorController->SetStep(_scrollStep);
    }
    // After a step down there is room above again, even when coming from the last step.
    if (engine::Button* up = UpButton.Get()) {
        up->SetInteractable(true);
    }
    if (engine::Button* down = DownButton.Get(); down != nullptr && _scrollStep <= 0) {
        down->SetInteractable(false);
    }
}

void EditorUI::RemoveFromSelection(const LevelEditorTile& tile) {
    // Compares the tiles' addresses, so a tile that isn't in the list changes nothing, and an
    // entry whose tile no longer resolves stays.
    std::erase_if(_selectedLevelTiles,
                  [&](const engine::ObjectRef<LevelEditorTile>& entry) { return entry.Get() == &tile; });
}

}  // namespace quendle
