#pragma once

#include <chrono>

namespace engine {

class RealClock;

struct EngineOptions final {
    // Headless: real time is a manual clock that advances by exactly frameTime each frame, so a
    // run is deterministic. Otherwise real time is the monotonic clock (or `realClock`).
    bool headless = true;
    std::chrono::nanoseconds frameTime{16'666'667};
    const RealClock* realClock = nullptr;
};

}  // namespace engine
