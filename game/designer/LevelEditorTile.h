#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace quendle {

class BlockController;

// One cell of the designer's grid: the block covering it, with the other tiles that block
// covers, and the selection mark of the edit mode.
class LevelEditorTile final : public engine::Component {
public:
    int X = 0;
    int Y = 0;
    std::vector<engine::ObjectRef<LevelEditorTile>> LinkedLevelEditorTiles;
    engine::ObjectRef<BlockController> LinkedBlockController;
    engine::ObjectRef<engine::GameObject> SelectSprite;

    // Its cell, placed at the cell's board position within the grid.
    void Init(int x, int y);
    // A tile already covered loses its whole old block first, so a block placed over any cell of
    // another removes that other block.
    void SetLinkedBlockController(BlockController& block,
                                  std::vector<engine::ObjectRef<LevelEditorTile>> linked);
    // Hides the mark, destroys the block's object and forgets the links.
    void ResetLevelEditorTile();
    // Marks a tile holding a brick whose mark is hidden (true); otherwise hides the mark (false).
    bool TriggerSelect();
    void Show(bool show);
    bool IsSelected() const;
};

}  // namespace quendle
