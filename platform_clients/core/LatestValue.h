#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace platform_clients {

// A value replaced whole by one thread and read by any: readers keep the copy they got even
// while a newer one is stored.
template <class T>
class LatestValue final {
public:
    std::shared_ptr<const T> Get() const {
        std::lock_guard lock(_mutex);
        return _value;
    }
    void Set(T value) {
        auto stored = std::make_shared<const T>(std::move(value));
        std::lock_guard lock(_mutex);
        _value = std::move(stored);
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const T> _value;
};

}  // namespace platform_clients
