#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/KeyCode.h"

namespace app {

// One line of a runner script.
struct ScriptCommand final {
    enum class Kind {
        Tap,
        Click,
        Key,
        Wait,
        WaitFor,
        WaitFrames,
        Pause,
        Resume,
        FocusLost,
        FocusGained,
        Quit
    };

    Kind kind = Kind::Quit;
    int line = 0;
    engine::Vector2 point;
    // The widget path of a click or a wait-for; the key's name for a key.
    std::string path;
    engine::KeyCode key = engine::KeyCode::None;
    double seconds = 0.0;
    std::int64_t frames = 0;
};

struct InputScriptResult final {
    std::vector<ScriptCommand> commands;
    // "line N: ..." for the first line that could not be read; empty when all were.
    std::string error;
};

InputScriptResult ParseInputScript(std::string_view text);

}  // namespace app
