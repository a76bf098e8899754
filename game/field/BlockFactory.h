#pragma once

#include "engine/math/Vector2.h"
#include "game/board/BlockTemplate.h"

namespace engine {
class GameObject;
}

namespace quendle {

class BlockController;

// Makes the board object of one block from its kind's template under `parent` at a local
// position: its body (BlockBodyBuilder) with the collision wrapper, sprite, hit-point text,
// lock bars, track ends and lines, beam spawn points, and the block component of its category.
// The whole block is built before any of it wakes. Null for a template of no placeable category.
class BlockFactory final {
public:
    static BlockController* Create(const BlockTemplate& block, engine::GameObject& parent,
                                   engine::Vector2 localPosition);
};

}  // namespace quendle
