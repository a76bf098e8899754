#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/ConcurrentEvent.h"
#include "engine/event/ScopedConnection.h"

namespace omnara {

// A panel component that follows process-wide SDK events. Its registrations end when it is
// destroyed, and with the component itself should it never have woken (a popup under a panel
// that was never opened), so no event reaches a component that is gone.
class ListeningBehaviour : public engine::Component {
public:
    void OnDestroy() override { StopListening(); }

protected:
    template <class... Args, class Handler>
    void Listen(engine::BasicEvent<std::mutex, Args...>& event, Handler handler) {
        _listeners.push_back(event.Connect(std::function<void(Args...)>(std::move(handler))));
    }
    void StopListening() { _listeners.clear(); }

private:
    std::vector<engine::ScopedConnection> _listeners;
};

}  // namespace omnara
