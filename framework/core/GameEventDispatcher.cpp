/*
 * Forwards the component's event type and the address of its own data to the host's game-event
 * module. If there is no host or no module, it logs an error and sends nothing.
 */
#include "framework/core/GameEventDispatcher.h"

#include "engine/log/Log.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {

void GameEventDispatcher::DispatchGameEvent() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr;
    if (events == nullptr) {
        engine::Log::Error("[Norvo Game Event] " + Name() + " cannot dispatch " +
                           std::string(ToString(eventType)) +
                           ": the framework host has no game-event module");
        return;
    }
    events->DispatchGameEvent(eventType, &eventData);
}

}  // namespace norvo
