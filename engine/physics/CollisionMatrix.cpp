/*
 * Stores one 32-bit row per layer, with a bit for each layer it touches.
 */
#include "engine/physics/CollisionMatrix.h"

namespace engine {

CollisionMatrix::CollisionMatrix() {
    _rows.fill(0xFFFFFFFFu);
}

void CollisionMatrix::SetCollision(int layerA, int layerB, bool collide) {
    if (!LayerTable::IsValid(layerA) || !LayerTable::IsValid(layerB)) {
        return;
    }
    auto& rowA = _rows[static_cast<std::size_t>(layerA)];
    auto& rowB = _rows[static_cast<std::size_t>(layerB)];
    if (collide) {
        // Both rows change together: layers 2 and 5 set bit 5 in row 2 and bit 2 in row 5.
        rowA |= 1u << layerB;
        rowB |= 1u << layerA;
    } else {
        rowA &= ~(1u << layerB);
        rowB &= ~(1u << layerA);
    }
}

}  // namespace engine
