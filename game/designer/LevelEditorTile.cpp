/*
 * Keeps one grid cell's link to its block and its selection mark. Tiles under the same block refer
 * to each other, so replacing the block on one of them resets them all.
 */
#include "game/designer/LevelEditorTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardGrid.h"
#include "game/field/BlockController.h"

namespace quendle {

void LevelEditorTile::Init(int x, int y) {
    X = x;
    Y = y;
    const engine::Vector2 position = BoardGrid::CellPosition({x, y});
    GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
}

void LevelEditorTile::SetLinkedBlockController(BlockController& block,
                                               std::vector<engine::ObjectRef<LevelEditorTile>> linked) {
    if (LinkedBlockController) {
        // A copy, because ResetLevelEditorTile clears the list of the tile it runs on.
        const auto previous = LinkedLevelEditorTiles;
        for (const auto& tile : previous) {
            if (LevelEditorTile* other = tile.Get()) {
                other->ResetLevelEditorTile();
            }
        }
        ResetLevelEditorTile();
    }
    LinkedBlockController = block;
    LinkedLevelEditorTiles = std::move(linked);
}

// Clears this tile alone; SetLinkedBlockController is what carries the reset to the linked tiles.
void LevelEditorTile::ResetLevelEditorTile() {
    Show(false);
    if (BlockController* block = LinkedBlockController.Get()) {
        // Gone at the frame's end; marked now so a save in the same frame leaves it out.
        block->SetDestroyStatus(true);
        GetWorld().Destroy(block->GetGameObject());
    }
    LinkedBlockController = {};
    LinkedLevelEditorTiles.clear();
}

bool LevelEditorTile::TriggerSelect() {
    const BlockController* block = LinkedBlockController.Get();
    // Works as a toggle: a second call on a marked brick falls through, hides the mark and returns
    // false. With no SelectSprite, IsSelected stays false and a brick returns true each time.
    if (block != nullptr && !block->IsDestroyed() && block->IsBrick() && !IsSelected()) {
        Show(true);
        return true;
    }
    Show(false);
    return false;
}

void LevelEditorTile::Show(bool show) {
    if (engine::GameObject* mark = SelectSprite.Get()) {
        mark->SetActive(show);
    }
}

bool LevelEditorTile::IsSelected() const {
    // The mark's own active flag is the selection state; no separate field has to be kept in step.
    const engine::GameObject* mark = SelectSprite.Get();
    return mark != nullptr && mark->ActiveSelf();
}

}  // namespace quendle
