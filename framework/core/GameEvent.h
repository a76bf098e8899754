#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace norvo {

// A game event's payload: positional texts (see the payload table of each type). Null stands for
// a type dispatched without data.
using GameEventData = std::vector<std::string>;
using OnGameEventSent = std::function<void(const GameEventData* data)>;

// The listeners of one event type, in subscription order. The list is copied on every change, so
// a dispatch calls the list as it stood when it began: a listener added during a dispatch is
// first called by the next one, and one removed during a dispatch is still called by this one.
// Removing a member binding takes out its most recently added occurrence. A listener that throws
// ends the dispatch and the exception reaches the dispatcher.
class GameEvent final {
public:
    engine::EventToken Add(OnGameEventSent listener) { return _listeners.Add(std::move(listener)); }
    template <class T>
    engine::EventToken Add(T* target, void (T::*method)(const GameEventData*)) {
        return _listeners.Add(target, method);
    }

    bool Remove(engine::EventToken listener) { return _listeners.Remove(listener); }
    template <class T>
    bool Remove(T* target, void (T::*method)(const GameEventData*)) {
        return _listeners.Remove(target, method);
    }

    // Every listener gets the same payload object.
    void Dispatch(const GameEventData* data) const { _listeners.Invoke(data); }
    int Count() const { return _listeners.Count(); }

private:
    engine::Event<const GameEventData*> _listeners;
};

}  // namespace norvo
