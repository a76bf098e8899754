#pragma once

#include "engine/core/Component.h"

namespace omnara {

// Spins its object clockwise on screen, `_rotationSpeed` degrees a second of smoothed frame
// time, after every frame update (the cards' loading spinner).
class InfiniteRotateBehaviour final : public engine::Component {
public:
    float _rotationSpeed = 15.0f;

    void LateUpdate() override;
};

}  // namespace omnara
