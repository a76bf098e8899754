#pragma once

#include <cstdint>

namespace engine {

// Names a started routine, for stopping it or waiting for it. The empty handle (id 0) names
// nothing: it is what a refused start returns.
struct RoutineHandle final {
    std::uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
