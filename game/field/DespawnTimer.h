#pragma once

#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace quendle {

// Waits `seconds` of game time, then returns the object to its pool (or, with no pools, leaves
// it inactive); a routine of the effect, so it ends early when the effect is returned first.
engine::Routine DespawnTimer(engine::GameObject& effect, float seconds);

// Returns the effect to its pool at once (or, with no pools, leaves it inactive).
void ReturnToPool(engine::GameObject& effect);

}  // namespace quendle
