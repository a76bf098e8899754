#pragma once

#include <chrono>
#include <functional>

namespace engine {

class RealClock;

// Keeps a frame loop to the wall clock: each frame's turn comes one frame time after the
// previous one. A frame that runs late is made up by the next ones; a loop that fell a whole
// frame or more behind (a slow load, a stop in the debugger) starts again from now instead of
// running the missed frames back to back.
class FramePacer final {
public:
    using Nanoseconds = std::chrono::nanoseconds;
    // Blocks the calling thread for about the duration (never less).
    using Sleep = std::function<void(Nanoseconds)>;

    // The first turn comes one frame time after construction. Without a sleep the thread sleeps.
    FramePacer(const RealClock& clock, Nanoseconds frameTime, Sleep sleep = {});

    // Returns once the next frame's turn has come.
    void WaitForTurn();
    // The next turn comes this long after the last one (the target frame rate can change).
    void SetFrameTime(Nanoseconds frameTime) { _frameTime = frameTime; }
    // Lets the duration pass on the wall clock without frames (the app in the background).
    void Pass(Nanoseconds duration);

private:
    const RealClock& _clock;
    Nanoseconds _frameTime;
    Sleep _sleep;
    Nanoseconds _lastTurn;
};

}  // namespace engine
