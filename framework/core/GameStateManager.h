#pragma once

#include <memory>
#include <string_view>

#include "engine/event/Event.h"
#include "framework/core/IGameStateManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// The game-state module. The state starts as Start in every run and is never stored; each set
// writes a warning line and then calls the listeners in subscription order (a listener that
// throws ends the notification, the state already changed). It completes inside Initialize.
class GameStateManager : public ModuleBase<IGameStateSettings>,
                         public IGameStateManager,
                         public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "game-state-module";

    void Initialize(std::shared_ptr<IGameStateSettings> settings) override;

    GameState GetCurrentState() const override { return _currentState; }
    void SetCurrentState(GameState state) override;
    engine::EventToken SubscribeStateChange(OnStateChanged callback) override;
    bool UnsubscribeStateChange(engine::EventToken callback) override;

private:
    GameState _currentState = GameState::Start;
    engine::Event<GameState> _gameStateChangeListeners;
};

}  // namespace norvo
