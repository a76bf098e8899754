/*
 * Declares the module that owns the event lists and the tracking API, which is handed a reference
 * to the module itself. Calls are refused until Initialize has filled the cache. The using
 * declarations bring back the interface's other overloads, such as dispatch without data, which
 * the overrides here would otherwise hide.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/IGameEventManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// The game-event module: one event per GameEventType, made at Initialize, and the tracking API
// of the game. It completes inside Initialize.
class GameEventManager : public ModuleBase<IGameEventSettings>,
                         public IGameEventManager,
                         public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "game-event-module";

    void Initialize(std::shared_ptr<IGameEventSettings> settings) override;

    // Returns an invalid token when the call is refused.
    engine::EventToken SubscribeGameEvent(GameEventType type, OnGameEventSent callback) override;
    // False when the call is refused or the token matches no listener of this type.
    bool UnsubscribeGameEvent(GameEventType type, engine::EventToken callback) override;
    void DispatchGameEvent(GameEventType type, const GameEventData* data) override;
    ::norvo::IntegrationEvents& IntegrationEvents() override { return _integrationEvents; }

    using IGameEventManager::DispatchGameEvent;
    using IGameEventManager::SubscribeGameEvent;
    using IGameEventManager::UnsubscribeGameEvent;

protected:
    GameEvent* FindGameEvent(GameEventType type, std::string_view operation) override;

private:
    // Empty until Initialize.
    std::vector<std::unique_ptr<GameEvent>> _gameEventCache;
    ::norvo::IntegrationEvents _integrationEvents{*this};
};

}  // namespace norvo
