#pragma once

#include "engine/core/GameObject.h"
#include "game/board/BlockTemplate.h"

namespace quendle {

// Gives a block object its body: a child "Body" on the template's layer and tag, with a
// kinematic rigid body (blocks are moved, turned and slid, never pushed) and the template's
// collider. The block's root sits at its anchor cell; the collider's offset reaches the other
// cells it covers.
class BlockBodyBuilder final {
public:
    static constexpr const char* BodyName = "Body";

    static engine::GameObject& Build(engine::GameObject& root, const BlockTemplate& block);
};

}  // namespace quendle
