/*
 * Keeps one listener list per event type and routes subscribe, unsubscribe and dispatch calls to
 * it. Each of these goes through FindGameEvent, which logs and returns null for an undefined type
 * or before Initialize, so a refused call has no effect.
 */
#include "framework/core/GameEventManager.h"

#include <string>

#include "engine/log/Log.h"

namespace norvo {

void GameEventManager::Initialize(std::shared_ptr<IGameEventSettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    // Initializing again replaces the events, so earlier subscriptions are dropped.
    _gameEventCache.clear();
    for (int i = 0; i < GameEventTypeCount; ++i) {
        _gameEventCache.push_back(std::make_unique<GameEvent>());
    }
    _integrationEvents.Init();
    // Comes last because completion listeners may subscribe or dispatch at once, which needs the
    // events in place.
    CompleteInitialization();
}

engine::EventToken GameEventManager::SubscribeGameEvent(GameEventType type, OnGameEventSent callback) {
    GameEvent* event = FindGameEvent(type, "SubscribeGameEvent");
    return event != nullptr ? event->Add(std::move(callback)) : engine::EventToken{};
}

bool GameEventManager::UnsubscribeGameEvent(GameEventType type, engine::EventToken callback) {
    GameEvent* event = FindGameEvent(type, "UnsubscribeGameEvent");
    return event != nullptr && event->Remove(callback);
}

void GameEventManager::DispatchGameEvent(GameEventType type, const GameEventData* data) {
    if (const GameEvent* event = FindGameEvent(type, "DispatchGameEvent")) {
        event->Dispatch(data);
    }
}

GameEvent* GameEventManager::FindGameEvent(GameEventType type, std::string_view operation) {
    if (!IsDefined(type)) {
        engine::Log::Error("[Norvo Game Event] " + std::string(operation) + " refused: " +
                           std::to_string(static_cast<int>(type)) + " is not a game event type");
        return nullptr;
    }
    if (_gameEventCache.empty()) {
        engine::Log::Error("[Norvo Game Event] " + std::string(operation) + " of " +
                           std::string(ToString(type)) +
                           " refused: the game-event module is not initialised");
        return nullptr;
    }
    // The cache was filled in numeric order, so the type's value is its index: OnLevelFailed is 8
    // and uses the ninth event.
    return _gameEventCache[static_cast<std::size_t>(type)].get();
}

}  // namespace norvo
