#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "game/board/BlockType.h"
#include "game/designer/EditorMode.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quendle {

class BlockPrefabController;
class CreateModePanelUI;
class EditModePanelUI;
class LevelEditorController;
class LevelEditorTile;
class NetworkController;

// The designer's toolbar and grid input: create mode places the selected palette kind (or
// erases), edit mode selects bricks for their hit points; save, play-test, exit and the scroll
// of the grid over its steps 0 to 11.
class EditorUI final : public engine::Component {
public:
    static constexpr int LastScrollStep = 11;

    engine::ObjectRef<engine::Text> LevelName;
    engine::ObjectRef<::quendle::LevelEditorController> LevelEditorController;
    engine::ObjectRef<CreateModePanelUI> CreatePanel;
    engine::ObjectRef<EditModePanelUI> EditPanel;
    engine::ObjectRef<engine::Button> UpButton;
    engine::ObjectRef<engine::Button> DownButton;

    void Awake() override;
    void Update() override;

    void Init(int level, std::string username);
    void OpenCreatePanel();
    void OpenEditPanel();
    void TileClicked(LevelEditorTile& tile);
    // Whether the pointer is over the grid's part of the screen and not over a widget.
    static bool IsTouchInGameArea(engine::Vector2 pointer, engine::Vector2 screenSize, bool overWidget);
    // The kind's far corner lies on a tile.
    bool IsBlockSettleAppropriate(const LevelEditorTile& tile, BlockType kind) const;
    void EditSelectedBricks(int health);
    void DeselectAllTiles();
    void ShowSelectedTiles(bool show);
    // The record under "Level-n", then one upload of it.
    void SaveLevel();

    void OnCreateModeClicked() { OpenCreatePanel(); }
    void OnEditModeClicked() { OpenEditPanel(); }
    void OnSaveClicked() { SaveLevel(); }
    void OnPlayClicked();
    void OnExitClicked();
    void OnScrollUpClicked();
    void OnScrollDownClicked();

    EditorMode Mode() const { return _editorMode; }
    int ScrollStep() const { return _scrollStep; }
    bool IsInited() const { return _isInited; }
    const std::vector<engine::ObjectRef<LevelEditorTile>>& SelectedTiles() const {
        return _selectedLevelTiles;
    }

private:
    void RemoveFromSelection(const LevelEditorTile& tile);

    engine::ObjectRef<BlockPrefabController> _blockPrefabController;
    engine::ObjectRef<NetworkController> _networkController;
    int _level = 0;
    int _scrollStep = 0;
    std::string _username;
    bool _isInited = false;
    EditorMode _editorMode = EditorMode::CreateMode;
    std::vector<engine::ObjectRef<LevelEditorTile>> _selectedLevelTiles;
};

}  // namespace quendle
