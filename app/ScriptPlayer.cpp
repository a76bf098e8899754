/*
 * Steps through the script's commands and keeps the state of the current wait. A wait is either a
 * number of frames, counted down by FrameRan, or a deadline in real time; a wait-for uses the
 * deadline as its limit and ends early when its object is found. Failed taps, clicks and wait-fors
 * add to one count.
 */
#include "app/ScriptPlayer.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Input.h"

namespace app {
namespace {

// What a key types: a letter in lower case, a digit, a space or a backspace; nothing for the rest.
std::string TypedText(const std::string& keyName) {
    if (keyName.size() == 1 && keyName[0] >= 'A' && keyName[0] <= 'Z') {
        return std::string(1, static_cast<char>(keyName[0] - 'A' + 'a'));
    }
    // The length test admits exactly one character after "Alpha", so "Alpha7" types "7".
    if (keyName.size() == 6 && keyName.starts_with("Alpha")) {
        return keyName.substr(5);
    }
    if (keyName == "Space") {
        return " ";
    }
    return keyName == "Backspace" ? std::string("\b") : std::string();
}

}  // namespace

using engine::InputResult;
using engine::Log;

// A pending wait-for is settled first, since its object may have appeared since the last call.
// Checking again after each command lets a wait-for whose object is already there end at once,
// without a frame in between.
void ScriptPlayer::Run(engine::Engine& engine, std::chrono::nanoseconds now) {
    CheckWaitFor(engine, now);
    while (!IsWaiting(now) && _next < _commands.size() && !engine.IsQuitRequested()) {
        Execute(_commands[_next++], engine, now);
        CheckWaitFor(engine, now);
    }
}

void ScriptPlayer::CheckWaitFor(engine::Engine& engine, std::chrono::nanoseconds now) {
    if (_waitForPath.empty()) {
        return;
    }
    if (engine.GetWorld().Find(_waitForPath) != nullptr) {
        // Moving the deadline to now ends the wait, as IsWaiting needs now to be before it.
        _realUntil = now;
    } else if (now < _realUntil) {
        return;
    } else {
        ++_failedInputs;
        Log::Error("Script: '" + _waitForPath + "' did not appear within " +
                   std::to_string(WaitForLimitSeconds) + " s");
    }
    // Cleared on success and on timeout alike; a path left set would count the same timeout again
    // at the next call.
    _waitForPath.clear();
}

// With three frames left at 10 ms each it returns 30 ms and drops the frame count. A deadline is
// left in place, so the caller must move its time on by the result for that wait to end. A
// wait-for uses up all its remaining time this way.
std::chrono::nanoseconds ScriptPlayer::PassWaitWhilePaused(std::chrono::nanoseconds now,
                                                           std::chrono::nanoseconds frameTime) {
    std::chrono::nanoseconds pass{0};
    if (_framesLeft > 0) {
        pass = frameTime * _framesLeft;
        _framesLeft = 0;
    }
    if (now + pass < _realUntil) {
        pass = _realUntil - now;
    }
    return pass;
}

void ScriptPlayer::Execute(const ScriptCommand& command, engine::Engine& engine,
                           std::chrono::nanoseconds now) {
    using Kind = ScriptCommand::Kind;
    const std::string where = "Script line " + std::to_string(command.line) + ": ";
    auto report = [&](const std::string& what, InputResult result) {
        if (result == InputResult::Handled) {
            Log::Info(where + what + " handled");
        } else {
            ++_failedInputs;
            Log::Error(where + what + " not handled: " + std::string(engine::ToString(result)));
        }
    };
    switch (command.kind) {
        case Kind::Tap:
            report(
                "tap at (" + std::to_string(command.point.x) + ", " + std::to_string(command.point.y) + ")",
                engine.Input().Tap(command.point));
            break;
        case Kind::Click:
            report("click '" + command.path + "'", engine.Input().Click(command.path));
            break;
        case Kind::Key:
            // Pressed in one frame and released in the next, like a tap.
            Log::Info(where + "key " + command.path);
            engine::Input::QueueKey(command.key, true);
            engine::Input::QueueKey(command.key, false);
            // A keyboard also types the key's character into a focused field.
            if (const std::string typed = TypedText(command.path); !typed.empty()) {
                engine::Input::QueueText(typed);
            }
            break;
        case Kind::Wait:
            // Counted from the time of this call: "wait 0.5" ends 500,000,000 ns after now, and
            // "wait 0" does not wait at all.
            _realUntil = now + std::chrono::nanoseconds{std::llround(command.seconds * 1e9)};
            break;
        case Kind::WaitFor:
            Log::Info(where + "wait-for '" + command.path + "'");
            _waitForPath = command.path;
            _realUntil = now + std::chrono::seconds{WaitForLimitSeconds};
            break;
        case Kind::WaitFrames:
            _framesLeft = command.frames;
            break;
        case Kind::Pause:
            engine.SetPaused(true);
            break;
        case Kind::Resume:
            engine.SetPaused(false);
            break;
        case Kind::FocusLost:
            engine.SetFocused(false);
            break;
        case Kind::FocusGained:
            engine.SetFocused(true);
            break;
        case Kind::Quit:
            Log::Info(where + "quit");
            engine.RequestQuit();
            break;
    }
}

}  // namespace app
