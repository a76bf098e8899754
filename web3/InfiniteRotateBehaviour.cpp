#include "web3/InfiniteRotateBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace omnara {

void InfiniteRotateBehaviour::LateUpdate() {
    // Angles grow counter-clockwise on screen.
    GetTransform().Rotate(-_rotationSpeed * static_cast<float>(engine::Time::SmoothDeltaTime()));
}

}  // namespace omnara
