#pragma once

#include <cstdint>

namespace engine {

// Names one subscription of an event: Add returns it and Remove(token) takes that entry out.
struct EventToken final {
    std::uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    friend constexpr bool operator==(EventToken, EventToken) = default;

    // Process-wide, so a token of one event never removes an entry of another.
    static EventToken Next();
};

}  // namespace engine
