/*
 * Starts the economics add-on in the given world, or only logs when no start was installed.
 */
#include "framework/core/GameEconomicsInitializer.h"

#include "engine/log/Log.h"

namespace norvo {

void GameEconomicsInitializer::Init(GameEconomicsStart* start, engine::World& world) {
    if (start == nullptr) {
        engine::Log::Info("[Norvo Game Economics] not enabled");
        return;
    }
    start->Start(world);
}

}  // namespace norvo
