/*
 * Keeps the current game state and announces each set through one event, whose listener list the
 * subscribe and unsubscribe calls edit.
 */
#include "framework/core/GameStateManager.h"

#include <string>

#include "engine/log/Log.h"

namespace norvo {

void GameStateManager::Initialize(std::shared_ptr<IGameStateSettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    CompleteInitialization();
}

void GameStateManager::SetCurrentState(GameState state) {
    engine::Log::Warning("STATE CHANGED TO: " + std::string(ToString(state)));
    // Stored before the listeners run, so one that calls GetCurrentState already reads the new
    // state.
    _currentState = state;
    _gameStateChangeListeners.Invoke(state);
}

engine::EventToken GameStateManager::SubscribeStateChange(OnStateChanged callback) {
    return _gameStateChangeListeners.Add(std::move(callback));
}

bool GameStateManager::UnsubscribeStateChange(engine::EventToken callback) {
    return _gameStateChangeListeners.Remove(callback);
}

}  // namespace norvo
