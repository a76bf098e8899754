#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class WorldText;
}

namespace quendle {

// A pooled floating number over the board: "+" and the count, shown a little above a point,
// gone back to the pool after a while of game time.
class RotateCountText final : public engine::Component {
public:
    static constexpr float LifeSeconds = 1.5f;
    static constexpr float RiseAbovePosition = 0.5f;

    engine::ObjectRef<engine::WorldText> Text;

    void Init(int rotateCount, engine::Vector3 position);
};

}  // namespace quendle
