#pragma once

#include <chrono>

namespace engine {

// The monotonic clock the frame loop measures real time with. Headless runs and tests use
// ManualRealClock so every frame lasts exactly as long as they say.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
};

class SteadyRealClock final : public RealClock {
public:
    std::chrono::nanoseconds Now() const override;
};

class ManualRealClock final : public RealClock {
public:
    std::chrono::nanoseconds Now() const override { return _now; }
    void Advance(std::chrono::nanoseconds by) { _now += by; }

private:
    std::chrono::nanoseconds _now{0};
};

}  // namespace engine
