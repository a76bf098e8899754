#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/LayerTable.h"

namespace engine {

// Which layers touch which: symmetric, every pair colliding until told otherwise. It filters
// solid contacts and trigger overlaps alike.
class CollisionMatrix final {
public:
    CollisionMatrix();

    void SetCollision(int layerA, int layerB, bool collide);
    bool Collides(int layerA, int layerB) const {
        return LayerTable::IsValid(layerA) && LayerTable::IsValid(layerB) &&
               (_rows[static_cast<std::size_t>(layerA)] & (1u << layerB)) != 0;
    }

private:
    std::array<std::uint32_t, LayerTable::Count> _rows;
};

}  // namespace engine
