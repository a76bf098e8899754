#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/board/BoardPhysics.h"

namespace engine {
class Collider;
}

namespace quendle {

class BrickController;

// What the destroyer effects' queries reach: the bricks on the brick layer, each found once
// however many of its colliders the query returned, in the order first found. A collider
// without a brick among its parents is skipped.
struct BrickQuery final {
    static constexpr int BrickLayer = BoardPhysics::BrickLayer;
    static constexpr unsigned BrickLayerMask = 1u << BrickLayer;

    static std::vector<BrickController*> BricksOf(const std::vector<engine::Collider*>& colliders);
    static std::vector<BrickController*> BricksOf(const std::vector<engine::RaycastHit>& hits);
    static std::vector<BrickController*> Line(engine::Vector2 from, engine::Vector2 to);
    static std::vector<BrickController*> Box(engine::Vector2 center, engine::Vector2 size);
};

}  // namespace quendle
