/*
 * Hands its own object to the world's DontDestroyOnLoad on waking.
 */
#include "game/meta/scenes/DontDestroy.h"

#include "engine/core/World.h"

namespace quendle {

void DontDestroy::Awake() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

}  // namespace quendle
