#pragma once

#include <optional>
#include <string>

#include "engine/event/ConcurrentEvent.h"

namespace norvo {

// The publisher-platform layer's signals that the start-up steps and the host listen to. The
// layer raises both on the main thread; listeners may be added and removed from any thread.
class NorvoPlatform final {
public:
    // After each successful login, once the login record has been saved.
    static engine::ConcurrentEvent<>& NorvoPlatformInitialized();
    // For each advertising-id answer: the id (absent when the platform gave none), whether
    // tracking is enabled, and the error message ("" without one).
    static engine::ConcurrentEvent<const std::optional<std::string>&, bool, const std::string&>&
    IDFAResponseReceived();
};

}  // namespace norvo
