/*
 * Builds the grid of tiles, fills it with blocks from a stored level record or from single
 * placements, and turns the blocks back into a record. Block objects hang under this component's
 * object, while the tiles only refer to the block covering them. Saving walks the child objects
 * rather than the tiles, so a block without a tile is still written. Loading and placing share
 * CreateBlock and Link but differ over a covered tile: loading leaves the earlier block alone,
 * placing replaces it.
 */
#include "game/designer/LevelEditorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/designer/LevelEditorTile.h"
#include "game/field/BlockFactory.h"
#include "game/field/BrickController.h"

namespace quendle {

void LevelEditorController::Awake() {
    if (!_blockPrefabController) {
        if (ControllerManager* locator = ControllerManager::Instance()) {
            _blockPrefabController = locator->BlockPrefabController;
        }
    }
    CreateTiles();
}

void LevelEditorController::CreateTiles() {
    engine::Transform* parent = TileParent ? &TileParent->GetTransform() : &GetTransform();
    for (int y = FirstRow; y <= LastRow; ++y) {
        for (int x = BoardGrid::FirstColumn; x <= BoardGrid::LastColumn; ++x) {
            engine::GameObject* object = GetWorld().Instantiate(LevelEditorTilePrefab, parent);
            // When the prefab gives no object, a bare one under the same parent takes its place,
            // and the component is added below if absent, so every cell gets a tile.
            if (object == nullptr) {
                object = &GetWorld().CreateObject("LevelEditorTile", &parent->GetGameObject());
            }
            auto* tile = object->GetComponent<LevelEditorTile>();
            if (tile == nullptr) {
                tile = &object->AddComponent<LevelEditorTile>();
            }
            tile->Init(x, y);
            _tilesDictionary[ReturnLevelEditorTileKey(x, y)] = *tile;
        }
    }
}

void LevelEditorController::Init(int level) {
    // Stored before the lookup, so a level with no text still has its number for PlaceBlock and
    // CurrentRecord.
    _level = level;
    const std::string text = LevelRecords::LookupText(level);
    if (text.empty()) {
        return;
    }
    if (const auto record = LevelRecords::Read(text, level)) {
        CreateLevel(*record);
    }
}

void LevelEditorController::CreateLevel(const LevelDTO& record) {
    std::vector<BrickController*> bricks;
    for (const BlockDTO& block : record.blocks) {
        BlockController* created = CreateBlock(block.type, {block.x, block.y});
        if (created == nullptr) {
            continue;
        }
        LevelEditorTile* tile = GetLevelEditorTile(block.x, block.y);
        // Overlap has to be tested before Link, because linking over a covered tile destroys the
        // block already there.
        if (tile != nullptr && !Overlaps(*tile, block.type)) {
            Link(*created, *tile);
        } else {
            engine::Log::Warning(
                "LevelEditorController: the block at " + ReturnLevelEditorTileKey(block.x, block.y) +
                (tile == nullptr ? " lies outside the designer's grid" : " overlaps an earlier block") +
                "; kept as it is, without a tile");
        }
        if (created->IsBrick()) {
            auto* brick = static_cast<BrickController*>(created);
            brick->Init(block.health);
            bricks.push_back(brick);
        }
    }
    for (BrickController* brick : bricks) {
        brick->SetColorLimits(record.level);
    }
}

void LevelEditorController::SetStep(int step) {
    // Absolute, not cumulative: step 3 puts the grid three cell heights below zero and step 0
    // brings it back. Saved cells do not shift with it, since CurrentRecord reads local positions.
    GetTransform().SetPosition({0.0f, -static_cast<float>(step) * BoardGrid::CellHeight, 0.0f});
}

std::string LevelEditorController::ReturnLevelEditorTileKey(int x, int y) {
    // The comma keeps cells apart: without it 1,12 and 11,2 would both give 112.
    return std::to_string(x) + "," + std::to_string(y);
}

LevelEditorTile* LevelEditorController::GetLevelEditorTile(int x, int y) const {
    const auto found = _tilesDictionary.find(ReturnLevelEditorTileKey(x, y));
    return found == _tilesDictionary.end() ? nullptr : found->second.Get();
}

std::vector<engine::ObjectRef<LevelEditorTile>> LevelEditorController::GetLevelEditorTileWithLinkedTiles(
    const LevelEditorTile& tile, BlockType kind) const {
    std::vector<engine::ObjectRef<LevelEditorTile>> covered;
    const BlockTemplate* blockTemplate = TemplateOf(kind);
    const BoardCell offset = blockTemplate != nullptr ? blockTemplate->settleTilesOffset : BoardCell{};
    // The offset counts extra cells, so both ends are included. With offset (1, 0) a block at (2,
    // 3) covers (2, 3) and (3, 3); anchored at (4, 3) it yields only that tile, because column 5
    // has none.
    for (int x = tile.X; x <= tile.X + offset.x; ++x) {
        for (int y = tile.Y; y <= tile.Y + offset.y; ++y) {
            if (LevelEditorTile* found = GetLevelEditorTile(x, y)) {
                covered.emplace_back(*found);
            }
        }
    }
    return covered;
}

BlockController* LevelEditorController::PlaceBlock(LevelEditorTile& tile, BlockType kind, int health) {
    BlockController* created = CreateBlock(kind, {tile.X, tile.Y});
    // Leaving before Link means a kind without a template does not disturb the block already on
    // the tile.
    if (created == nullptr) {
        return nullptr;
    }
    if (created->IsBrick()) {
        auto* brick = static_cast<BrickController*>(created);
        brick->Init(health);
        brick->SetColorLimits(_level);
    }
    Link(*created, tile);
    return created;
}

LevelDTO LevelEditorController::CurrentRecord() const {
    LevelDTO record;
    record.level = _level;
    record.version = 0;
    for (const engine::Transform* child : GetTransform().Children()) {
        const auto* block = child->GetGameObject().GetComponent<BlockController>();
        // Children without a block, such as tiles when TileParent is unset, are passed over. A
        // replaced block stays a child until the frame ends, so its destroyed flag is what keeps
        // it out of the record.
        if (block == nullptr || block->IsDestroyed()) {
            continue;
        }
        const engine::Vector3 local = child->LocalPosition();
        BlockDTO saved;
        saved.type = block->BlockType;
        const BoardCell cell = BoardGrid::CellAt({local.x, local.y});
        saved.x = cell.x;
        saved.y = cell.y;
        saved.health = block->IsBrick() ? static_cast<const BrickController*>(block)->Health : 0;
        record.blocks.push_back(saved);
    }
    return record;
}

const BlockTemplate* LevelEditorController::TemplateOf(BlockType kind) const {
    const BlockPrefabController* templates = _blockPrefabController.Get();
    return templates != nullptr ? templates->GetBlockPrefab(kind) : nullptr;
}

BlockController* LevelEditorController::CreateBlock(BlockType kind, BoardCell cell) {
    const BlockTemplate* blockTemplate = TemplateOf(kind);
    if (blockTemplate == nullptr) {
        return nullptr;
    }
    // Parented to this object, which is where CurrentRecord looks for blocks.
    return BlockFactory::Create(*blockTemplate, GetGameObject(), BoardGrid::CellPosition(cell));
}

bool LevelEditorController::Overlaps(const LevelEditorTile& tile, BlockType kind) const {
    for (const auto& covered : GetLevelEditorTileWithLinkedTiles(tile, kind)) {
        // Get needs no null check here: the list is built only from tiles that were just found.
        if (covered.Get()->LinkedBlockController) {
            return true;
        }
    }
    return false;
}

void LevelEditorController::Link(BlockController& block, LevelEditorTile& tile) {
    const auto covered = GetLevelEditorTileWithLinkedTiles(tile, block.BlockType);
    // Each covered tile learns of the others but not of itself: for tiles A, B and C, A gets B and
    // C. Any one of them can then clear the whole block later. If A and B shared an old block,
    // linking A already empties B, so the new block is not touched when B's turn comes.
    for (const auto& entry : covered) {
        LevelEditorTile* coveredTile = entry.Get();
        std::vector<engine::ObjectRef<LevelEditorTile>> others;
        for (const auto& other : covered) {
            if (other.Get() != coveredTile) {
                others.push_back(other);
            }
        }
        coveredTile->SetLinkedBlockController(block, std::move(others));
    }
}

}  // namespace quendle
