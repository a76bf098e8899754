#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace norvo {

// The queue-until-ready rule of the concrete adaptors, one queue per adaptor: an event is built
// when its hook runs, goes to the service at once while the adaptor is ready, and is held first
// in, first out while it is not. Readiness is tested when the event is tracked, never again when
// the queue is cleared. The queue has no size limit and is not stored: what is held when the
// process ends is lost. Not locked, like the hooks that fill it.
template <class TEvent>
class AnalyticsEventQueue final {
public:
    using Sender = std::function<void(const TEvent& event)>;

    explicit AnalyticsEventQueue(Sender send) : _send(std::move(send)) {}

    // Sends the event now when ready, else holds it.
    void Track(bool ready, TEvent event) {
        if (ready) {
            _send(event);
        } else {
            _queued.push_back(std::move(event));
        }
    }

    // Sends every held event in the order it was held and empties the queue. Each event leaves
    // the queue before it is sent, so a send that tracks again appends behind the rest and one
    // that throws loses only its own event.
    void ClearQueue() {
        while (!_queued.empty()) {
            TEvent event = std::move(_queued.front());
            _queued.pop_front();
            _send(event);
        }
    }

    std::size_t Count() const { return _queued.size(); }

private:
    Sender _send;
    std::deque<TEvent> _queued;
};

}  // namespace norvo
