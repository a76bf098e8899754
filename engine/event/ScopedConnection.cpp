/*
 * Runs the stored removal at most once, and ends the current connection before a move assignment
 * takes over another.
 */
#include "engine/event/ScopedConnection.h"

namespace engine {

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        _disconnect = std::move(other._disconnect);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        other._disconnect = nullptr;
    }
    return *this;
}

void ScopedConnection::Disconnect() {
    if (_disconnect) {
        // Emptied before the call, so a nested Disconnect finds nothing to run.
        auto disconnect = std::move(_disconnect);
        _disconnect = nullptr;
        disconnect();
    }
}

}  // namespace engine
