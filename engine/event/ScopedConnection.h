#pragma once

#include <functional>

namespace engine {

// Removes one event entry when it goes out of scope (or on Disconnect). Safe to outlive the event.
class ScopedConnection final {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _disconnect(std::move(other._disconnect)) {
        other._disconnect = nullptr;
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

}  // namespace engine
