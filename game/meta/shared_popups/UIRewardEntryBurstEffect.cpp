/*
 * Turns the object by an angle scaled to the frame's time, so the speed doesn't depend on the
 * frame rate.
 */
#include "game/meta/shared_popups/UIRewardEntryBurstEffect.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace quendle {

void UIRewardEntryBurstEffect::Update() {
    GetTransform().Rotate(DegreesPerSecond * static_cast<float>(engine::Time::DeltaTime()));
}

}  // namespace quendle
