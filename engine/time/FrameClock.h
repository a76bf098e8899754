#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The frame loop's clocks. All sums are kept in whole nanoseconds so that fixed steps and timed
// waits land on exactly the frame they should, run after run.
//
// Per frame: unscaled time advances by the real delta since the previous frame, so real-time
// tweens and real-time waits keep step; game time advances by that delta times the time scale,
// capped at MaximumDeltaTime, and feeds the fixed-step accumulator (fixed steps of FixedDeltaTime
// game seconds: none at time scale 0, two or four times as many per real second at scales 2 and
// 4, and never more in one frame than the cap holds). Real time since start-up is the monotonic
// clock.
class FrameClock final {
public:
    using Nanoseconds = std::chrono::nanoseconds;

    explicit FrameClock(Nanoseconds realStart = Nanoseconds{0});

    // Reads, in seconds. During a fixed step DeltaTime is the fixed step and GameTime the fixed
    // time, as FixedUpdate code expects.
    double GameTime() const;
    double DeltaTime() const;
    double UnscaledTime() const;
    double UnscaledDeltaTime() const;
    double SmoothDeltaTime() const { return _smoothDelta; }
    double RealtimeSinceStartup() const;
    double FixedTime() const;
    double FixedDeltaTime() const;
    double TimeScale() const { return _timeScale; }
    double MaximumDeltaTime() const;
    std::int64_t FrameCount() const { return _frameCount; }
    std::int64_t FixedStepCount() const { return _fixedStepCount; }
    bool InFixedStep() const { return _inFixedStep; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Exact forms for the routine scheduler.
    Nanoseconds GameTimeExact() const { return _gameTime; }
    Nanoseconds RealTimeExact() const { return _realSinceStart; }
    Nanoseconds UnscaledTimeExact() const { return _unscaledTime; }

    // A negative or non-finite scale is refused (returns false) and leaves the scale unchanged.
    bool SetTimeScale(double scale);
    bool SetFixedDeltaTime(double seconds);
    bool SetMaximumDeltaTime(double seconds);
    // -1 means as fast as possible.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Frame loop side.
    void BeginFrame(Nanoseconds realNow);
    // Takes one fixed step from the accumulator when a whole step is due.
    bool BeginFixedStep();
    void EndFixedStep() { _inFixedStep = false; }

    // The clock the Time facade reads: the running engine's, or a fresh one.
    static FrameClock& Current();
    static FrameClock* SetCurrent(FrameClock* clock);

private:
    Nanoseconds _realStart;
    Nanoseconds _lastRealNow;
    Nanoseconds _realSinceStart{0};
    Nanoseconds _gameTime{0};
    Nanoseconds _delta{0};
    Nanoseconds _unscaledTime{0};
    Nanoseconds _unscaledDelta{0};
    Nanoseconds _fixedTime{0};
    Nanoseconds _fixedDelta{std::chrono::milliseconds{20}};
    Nanoseconds _accumulator{0};
    Nanoseconds _maximumDelta{std::chrono::nanoseconds{333'333'333}};
    double _timeScale = 1.0;
    double _smoothDelta = 0.0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedStepCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

}  // namespace engine
