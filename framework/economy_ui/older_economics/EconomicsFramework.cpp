/*
 * Forwards state changes, game events and level results to the framework host. Each helper looks
 * up the host and its manager on every call and drops the request when either is null; nothing is
 * queued, so a caller that depends on delivery has to wait for the manager first.
 */
#include "framework/economy_ui/older_economics/EconomicsFramework.h"

#include "framework/core/IntegrationEvents.h"

namespace NorvoExternals::NorvoGameEconomics {

void EconomicsFramework::SetState(norvo::GameState state) {
    if (Host() != nullptr && Host()->GameStateManager() != nullptr) {
        Host()->GameStateManager()->SetCurrentState(state);
    }
}

void EconomicsFramework::Dispatch(norvo::GameEventType type) {
    if (Host() != nullptr && Host()->GameEventManager() != nullptr) {
        Host()->GameEventManager()->DispatchGameEvent(type);
    }
}

void EconomicsFramework::DispatchExternal(std::vector<std::string> data) {
    if (Host() != nullptr && Host()->GameEventManager() != nullptr) {
        // External events share this one type, so only the strings tell them apart.
        Host()->GameEventManager()->DispatchGameEvent(norvo::GameEventType::OnExternalEventCallback, data);
    }
}

void EconomicsFramework::FinishLevel(bool levelSuccess, int currentLevel, int playerCoins) {
    if (Host() != nullptr && Host()->GameEventManager() != nullptr) {
        Host()->GameEventManager()->IntegrationEvents().FinishLevel(levelSuccess, currentLevel, playerCoins,
                                                                    1.0f);
    }
}

}  // namespace NorvoExternals::NorvoGameEconomics
