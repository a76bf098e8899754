#pragma once

#include <string_view>

#include "engine/event/EventToken.h"
#include "framework/core/GameEvent.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IModule.h"

namespace norvo {

class IntegrationEvents;

class IGameEventSettings {
public:
    virtual ~IGameEventSettings() = default;
};

// The framework's event bus: listeners per event type, called with the dispatched payload on the
// dispatcher's thread. Before the module has initialised, and for a value outside GameEventType,
// every call is refused with an error line and changes nothing.
class IGameEventManager : public virtual IModule {
public:
    virtual engine::EventToken SubscribeGameEvent(GameEventType type, OnGameEventSent callback) = 0;
    // Removes that subscription; false when the type's list does not hold it.
    virtual bool UnsubscribeGameEvent(GameEventType type, engine::EventToken callback) = 0;
    virtual void DispatchGameEvent(GameEventType type, const GameEventData* data) = 0;
    virtual ::norvo::IntegrationEvents& IntegrationEvents() = 0;

    void DispatchGameEvent(GameEventType type, const GameEventData& data) { DispatchGameEvent(type, &data); }
    // A type without data.
    void DispatchGameEvent(GameEventType type) { DispatchGameEvent(type, nullptr); }

    template <class T>
    engine::EventToken SubscribeGameEvent(GameEventType type, T* target,
                                          void (T::*method)(const GameEventData*)) {
        GameEvent* event = FindGameEvent(type, "SubscribeGameEvent");
        return event != nullptr ? event->Add(target, method) : engine::EventToken{};
    }
    // Removes the most recently added occurrence of that binding.
    template <class T>
    bool UnsubscribeGameEvent(GameEventType type, T* target, void (T::*method)(const GameEventData*)) {
        GameEvent* event = FindGameEvent(type, "UnsubscribeGameEvent");
        return event != nullptr && event->Remove(target, method);
    }

protected:
    // The type's event, or null after an error line naming the refused operation.
    virtual GameEvent* FindGameEvent(GameEventType type, std::string_view operation) = 0;
};

}  // namespace norvo
