#pragma once

#include "engine/event/EventToken.h"
#include "framework/core/GameState.h"
#include "framework/core/IModule.h"

namespace norvo {

class IGameStateSettings {
public:
    virtual ~IGameStateSettings() = default;
};

// The game-state module: the one current state, and listeners told of every set, also of the
// state already held. Main thread only.
class IGameStateManager : public virtual IModule {
public:
    virtual GameState GetCurrentState() const = 0;
    virtual void SetCurrentState(GameState state) = 0;
    virtual engine::EventToken SubscribeStateChange(OnStateChanged callback) = 0;
    // False when the list does not hold that subscription.
    virtual bool UnsubscribeStateChange(engine::EventToken callback) = 0;
};

}  // namespace norvo
