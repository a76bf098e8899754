#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/board/BlockType.h"
#include "game/board/BoardCell.h"
#include "game/board/LevelDTO.h"

namespace engine {
class GameObject;
}

namespace quendle {

class BlockController;
class BlockPrefabController;
struct BlockTemplate;
class LevelEditorTile;

// The designer's grid: 189 tiles (columns -4 to 4, rows -4 to 16) keyed "x,y", and the blocks
// placed on it as children of this object, built from the block templates but never played.
class LevelEditorController final : public engine::Component {
public:
    static constexpr int FirstRow = -4;
    static constexpr int LastRow = 16;
    static constexpr int TileCount = 189;

    engine::ObjectRef<engine::GameObject> TileParent;
    // The tile template; every tile is made from it.
    std::string LevelEditorTilePrefab = "LevelEditorTile";
    // Set by the scene; else the locator's.
    engine::ObjectRef<BlockPrefabController> _blockPrefabController;

    void Awake() override;

    void Init(int level);
    void CreateTiles();
    // Each block as its record says; a block on no tile (row -5 is a board row, but not the
    // designer's) or over an earlier block is placed without links and logged, so that saving
    // writes it back rather than losing it.
    void CreateLevel(const LevelDTO& record);
    // Moves the whole grid, tiles and blocks, down by `step` rows so the upper rows show.
    void SetStep(int step);

    static std::string ReturnLevelEditorTileKey(int x, int y);
    LevelEditorTile* GetLevelEditorTile(int x, int y) const;
    // The tiles a block of `kind` anchored at `tile` covers, those outside the grid left out.
    std::vector<engine::ObjectRef<LevelEditorTile>> GetLevelEditorTileWithLinkedTiles(
        const LevelEditorTile& tile, BlockType kind) const;
    // A new block of `kind` on `tile`, replacing whatever block covered its tiles; bricks get
    // `health` and the level's colours. Null when the kind has no template.
    BlockController* PlaceBlock(LevelEditorTile& tile, BlockType kind, int health);
    // The open level as its record: every block under the grid, in child order, at its cell
    // (halves to even), with bricks' hit points.
    LevelDTO CurrentRecord() const;

    const BlockTemplate* TemplateOf(BlockType kind) const;
    int Level() const { return _level; }
    int TilesCount() const { return static_cast<int>(_tilesDictionary.size()); }

private:
    BlockController* CreateBlock(BlockType kind, BoardCell cell);
    bool Overlaps(const LevelEditorTile& tile, BlockType kind) const;
    void Link(BlockController& block, LevelEditorTile& tile);

    int _level = 0;
    std::map<std::string, engine::ObjectRef<LevelEditorTile>, std::less<>> _tilesDictionary;
};

}  // namespace quendle
