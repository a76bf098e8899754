#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// What a suspended routine waits for; made by the awaitables in Waits.h.
struct WaitRequest final {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Until, Operation, Routine };

    Kind kind = Kind::NextFrame;
    std::chrono::nanoseconds duration{0};
    // The condition of Until, or whether the awaited Operation is done.
    std::function<bool()> until;
    std::uint64_t routine = 0;
};

}  // namespace engine
