#include "platform_clients/core/RequestQueue.h"

#include <algorithm>
#include <typeindex>
#include <utility>

namespace platform_clients {

std::size_t RequestQueue::Count() const {
    std::lock_guard lock(_mutex);
    return _handlers.size();
}

std::shared_ptr<RequestHandler> RequestQueue::Front() const {
    std::lock_guard lock(_mutex);
    return _handlers.empty() ? nullptr : _handlers.front();
}

void RequestQueue::Enqueue(std::shared_ptr<RequestHandler> handler) {
    std::lock_guard lock(_mutex);
    _handlers.push_back(std::move(handler));
}

void RequestQueue::Dequeue(const RequestHandler& handler) {
    std::lock_guard lock(_mutex);
    if (!_handlers.empty() && _handlers.front().get() == &handler) {
        _handlers.pop_front();
    }
}

namespace {

bool HasType(const RequestQueue::Handlers& handlers, const std::type_info& type) {
    return std::any_of(handlers.begin(), handlers.end(), [&type](const auto& handler) {
        return handler != nullptr && std::type_index(typeid(*handler)) == std::type_index(type);
    });
}

}  // namespace

bool RequestQueue::HasElementOfType(const std::type_info& type) const {
    std::lock_guard lock(_mutex);
    return HasType(_handlers, type);
}

bool RequestQueue::EnqueueUnlessQueued(const std::type_info& type,
                                       const std::function<std::shared_ptr<RequestHandler>()>& make) {
    std::lock_guard lock(_mutex);
    if (HasType(_handlers, type)) {
        return false;
    }
    _handlers.push_back(make());
    return true;
}

void RequestQueue::WithLock(const std::function<void(Handlers&)>& action) {
    std::lock_guard lock(_mutex);
    action(_handlers);
}

}  // namespace platform_clients
