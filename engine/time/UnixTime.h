#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Calendar instants as Unix counts. Separate types so seconds and milliseconds never mix.
struct UnixSeconds final {
    std::int64_t value = 0;
    friend constexpr auto operator<=>(UnixSeconds, UnixSeconds) = default;
};

struct UnixMilliseconds final {
    std::int64_t value = 0;
    constexpr UnixSeconds ToSeconds() const {
        // Floor, so an instant before 1970 lands in the second that contains it.
        return {value >= 0 ? value / 1000 : -((-value + 999) / 1000)};
    }
    friend constexpr auto operator<=>(UnixMilliseconds, UnixMilliseconds) = default;
};

}  // namespace engine
