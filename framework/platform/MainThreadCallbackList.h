#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace norvo {

// Hands an action to the main thread from any thread (the platform host's main-thread list).
using MainThreadRunner = std::function<void(std::function<void()> action)>;

// The platform host's main-thread list: actions handed in from any thread, each counted down by
// its delay in game time or in real time and run on the main thread once due. Handed-in actions
// wait in an intake buffer under its lock until the end of the next frame's processing, so an
// action with no delay runs in the frame after the one that picked it up. An action that throws
// is logged, stays in the list and runs again the next frame. Actions due in the same frame run
// in the order they were handed in.
class MainThreadCallbackList final {
public:
    // Any thread; an empty action is ignored.
    void Add(std::function<void()> action, float delaySeconds, bool useScaledTime);
    // Main thread, once a frame, with the frame's game-time and real-time durations.
    void Process(double gameDeltaTime, double unscaledDeltaTime);
    // Actions being counted down (the intake buffer not included).
    std::size_t Count() const { return _callbackList.size(); }

private:
    struct MainThreadCallback {
        double _delay = 0;
        bool _useScaledTime = false;
        std::function<void()> _action;
    };

    std::vector<MainThreadCallback> _callbackList;
    std::vector<std::size_t> _executedListBuffer;
    std::mutex _addBufferLock;
    std::vector<MainThreadCallback> _addBuffer;
};

}  // namespace norvo
