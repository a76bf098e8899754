#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Turns about its own axis at 90 degrees a second of game time.
class UIRewardEntryBurstEffect final : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 90.0f;

    void Update() override;
};

}  // namespace quendle
