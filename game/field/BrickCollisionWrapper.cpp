/*
 * Relays physics callbacks from a block's body object to the BlockController found among its
 * parents. Start looks the block up early, and each callback goes through the same cached lookup,
 * doing nothing when no block is found.
 */
#include "game/field/BrickCollisionWrapper.h"

#include "engine/core/GameObject.h"
#include "game/field/BlockController.h"

namespace quendle {

void BrickCollisionWrapper::Start() {
    Block();
}

BlockController* BrickCollisionWrapper::Block() {
    // An empty reference triggers a new search, so a failed lookup is tried again at the next
    // callback.
    if (!_brickController) {
        _brickController = GetComponentInParent<BlockController>(true);
    }
    return _brickController.Get();
}

void BrickCollisionWrapper::OnContactBegin(const engine::Collision& collision) {
    if (BlockController* block = Block()) {
        block->OnContactBegin(collision);
    }
}

void BrickCollisionWrapper::OnTriggerEnter(engine::Collider& other) {
    if (BlockController* block = Block()) {
        block->OnTriggerEnter(other);
    }
}

void BrickCollisionWrapper::OnTriggerExit(engine::Collider& other) {
    if (BlockController* block = Block()) {
        block->OnTriggerExit(other);
    }
}

}  // namespace quendle
