/*
 * Gives an effect back to its pool, at once or after a delay. The routine keeps only a reference,
 * so the effect must outlive the wait.
 */
#include "game/field/DespawnTimer.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/routine/Waits.h"

namespace quendle {

engine::Routine DespawnTimer(engine::GameObject& effect, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ReturnToPool(effect);
}

void ReturnToPool(engine::GameObject& effect) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(effect);
    } else {
        effect.SetActive(false);
    }
}

}  // namespace quendle
