#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace engine {
class Engine;
}

namespace app {

// Plays a runner script against the engine between frames. Each call to Run carries out the
// commands up to the next wait; the runner then runs frames (or, while the app is paused, lets
// the time pass at once) until the wait is over. `now` is the run's real time.
class ScriptPlayer final {
public:
    // How long a wait-for waits before it gives up (counted as an input not handled).
    static constexpr int WaitForLimitSeconds = 60;

    explicit ScriptPlayer(std::vector<ScriptCommand> commands = {}) : _commands(std::move(commands)) {}

    void Run(engine::Engine& engine, std::chrono::nanoseconds now);
    bool IsWaiting(std::chrono::nanoseconds now) const { return _framesLeft > 0 || now < _realUntil; }
    bool IsDone(std::chrono::nanoseconds now) const { return _next >= _commands.size() && !IsWaiting(now); }
    void FrameRan() {
        if (_framesLeft > 0) {
            --_framesLeft;
        }
    }
    // The time a paused app lets pass at once to end the current wait.
    std::chrono::nanoseconds PassWaitWhilePaused(std::chrono::nanoseconds now,
                                                 std::chrono::nanoseconds frameTime);

    // Taps and clicks that nothing took.
    int FailedInputs() const { return _failedInputs; }

private:
    void Execute(const ScriptCommand& command, engine::Engine& engine, std::chrono::nanoseconds now);
    void CheckWaitFor(engine::Engine& engine, std::chrono::nanoseconds now);

    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
    std::int64_t _framesLeft = 0;
    std::chrono::nanoseconds _realUntil{0};
    // The object a wait-for waits to see active; the wait ends with it, or at _realUntil.
    std::string _waitForPath;
    int _failedInputs = 0;
};

}  // namespace app
