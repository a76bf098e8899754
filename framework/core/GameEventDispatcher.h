#pragma once

#include "engine/core/Component.h"
#include "framework/core/GameEvent.h"
#include "framework/core/GameEventType.h"

namespace norvo {

// Dispatches a game event set in the scene, for a button or another scene trigger to call.
class GameEventDispatcher final : public engine::Component {
public:
    GameEventType eventType = GameEventType::None;
    GameEventData eventData;

    // Sends the configured type and data unchanged (an empty array stays an empty array) through
    // the host's game-event module.
    void DispatchGameEvent();
};

}  // namespace norvo
