#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}  // namespace engine

namespace quendle {

// Starts the clock animation on a whole second of real time, 0.2 s early, so every clock on
// screen ticks together.
class ClockUI final : public engine::Component {
public:
    static constexpr double Lead = 0.2;

    engine::ObjectRef<engine::Animator> ClockAnimator;

    void Start() override;
    // What is left of the current real-time second before the animation starts (0 when the lead
    // is already past).
    static double WaitBeforePlay(double realtime);

private:
    engine::Routine PlayOnTheSecond();
};

}  // namespace quendle
