#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasScaler;
}

namespace quendle {

// Gives a canvas its ultra-wide reference resolution on a screen narrower than 0.56 to 1.
class UltraWideScreenScaler final : public engine::Component {
public:
    engine::ObjectRef<engine::CanvasScaler> CanvasScaler;
    engine::Vector2 UltraWideReferanceResolution;

    void Start() override;
};

}  // namespace quendle
