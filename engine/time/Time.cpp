/*
 * Forwards static calls to whichever FrameClock is current at that moment. No state is kept here,
 * so swapping the current clock changes what the next read returns. Setters for the scale, fixed
 * step and maximum delta turn a false result from the clock into a logged error, and callers get
 * no return value to test.
 */
#include "engine/time/Time.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {

double Time::GameTime() {
    // Inside a fixed step the clock itself switches this to the fixed time, so callers need no
    // check of their own.
    return FrameClock::Current().GameTime();
}
double Time::DeltaTime() {
    return FrameClock::Current().DeltaTime();
}
double Time::SmoothDeltaTime() {
    return FrameClock::Current().SmoothDeltaTime();
}
double Time::UnscaledTime() {
    return FrameClock::Current().UnscaledTime();
}
double Time::UnscaledDeltaTime() {
    return FrameClock::Current().UnscaledDeltaTime();
}
double Time::RealtimeSinceStartup() {
    return FrameClock::Current().RealtimeSinceStartup();
}
double Time::FixedTime() {
    return FrameClock::Current().FixedTime();
}
double Time::FixedDeltaTime() {
    return FrameClock::Current().FixedDeltaTime();
}
double Time::MaximumDeltaTime() {
    return FrameClock::Current().MaximumDeltaTime();
}
double Time::TimeScale() {
    return FrameClock::Current().TimeScale();
}
std::int64_t Time::FrameCount() {
    return FrameClock::Current().FrameCount();
}
int Time::TargetFrameRate() {
    return FrameClock::Current().TargetFrameRate();
}

void Time::SetTimeScale(double scale) {
    if (!FrameClock::Current().SetTimeScale(scale)) {
        // Read after the refusal, so the message shows the scale still in force.
        Log::Error("Time scale must be a finite value of 0 or more; kept " +
                   std::to_string(FrameClock::Current().TimeScale()));
    }
}

void Time::SetFixedDeltaTime(double seconds) {
    if (!FrameClock::Current().SetFixedDeltaTime(seconds)) {
        Log::Error("Fixed step must be a positive number of seconds");
    }
}

void Time::SetMaximumDeltaTime(double seconds) {
    if (!FrameClock::Current().SetMaximumDeltaTime(seconds)) {
        Log::Error("Maximum frame delta must be a positive number of seconds");
    }
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // Passed on without a range check, which lets -1 through as the uncapped setting.
    FrameClock::Current().SetTargetFrameRate(framesPerSecond);
}

}  // namespace engine
