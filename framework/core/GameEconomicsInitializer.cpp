#include "framework/core/GameEconomicsInitializer.h"

#include "engine/log/Log.h"

namespace norvo {

void GameEconomicsInitializer::Init() {
    engine::Log::Info("[Norvo Game Economics] not enabled");
}

}  // namespace norvo
