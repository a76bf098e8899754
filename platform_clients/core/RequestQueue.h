#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "platform_clients/core/RequestHandler.h"

namespace platform_clients {

// A first-in-first-out queue of requests. Every access (count, peek, add, remove, search, the
// batch top-up) takes the queue's own lock; the lock is never held while a call runs.
class RequestQueue final {
public:
    using Handlers = std::deque<std::shared_ptr<RequestHandler>>;

    std::size_t Count() const;
    std::shared_ptr<RequestHandler> Front() const;
    void Enqueue(std::shared_ptr<RequestHandler> handler);
    // Removes the front entry when it is this handler.
    void Dequeue(const RequestHandler& handler);
    // True when some request's run-time type is exactly this one (a subclass does not count).
    bool HasElementOfType(const std::type_info& type) const;
    // Queues the new request unless one of exactly that type is queued; true when queued.
    bool EnqueueUnlessQueued(const std::type_info& type,
                             const std::function<std::shared_ptr<RequestHandler>()>& make);
    // Runs the action on the entries with the lock held.
    void WithLock(const std::function<void(Handlers&)>& action);
    std::mutex& Mutex() const { return _mutex; }

private:
    mutable std::mutex _mutex;
    Handlers _handlers;
};

}  // namespace platform_clients
