#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace quendle {

// Shifts a widget on screens narrower than a width-to-height ratio.
class AspectRatioUIArranger final : public engine::Component {
public:
    float MinAspectRatio = 0.0f;
    engine::Vector2 Offset;

    void Awake() override;
};

}  // namespace quendle
