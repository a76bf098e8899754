#pragma once

#include <cstdint>

namespace engine {

// Static reads of the running engine's clocks (FrameClock::Current()), in seconds.
//  GameTime / DeltaTime: scaled game time, at most MaximumDeltaTime a frame; frozen at time
//    scale 0. Inside FixedUpdate they read the fixed time and the fixed step.
//  UnscaledTime / UnscaledDeltaTime: real frame time without the scale or the cap.
//  RealtimeSinceStartup: the monotonic real clock, uncapped.
class Time final {
public:
    static double GameTime();
    static double DeltaTime();
    static double SmoothDeltaTime();
    static double UnscaledTime();
    static double UnscaledDeltaTime();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static double FixedDeltaTime();
    static double MaximumDeltaTime();
    static double TimeScale();
    static std::int64_t FrameCount();
    static int TargetFrameRate();

    // Refuses (and logs) a negative or non-finite scale.
    static void SetTimeScale(double scale);
    static void SetFixedDeltaTime(double seconds);
    static void SetMaximumDeltaTime(double seconds);
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
