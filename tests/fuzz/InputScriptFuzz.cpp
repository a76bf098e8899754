// The runner's input-script parser (--script FILE). A script reads whole or not at all: either
// no error and one command per line that holds one, in line order, each with usable arguments;
// or no command and an error naming a line of the script.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/InputScript.h"
#include "engine/ui/KeyCode.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Counts one more than the newlines, so an empty text has one line and "a\n" has two. The result
// is the upper limit for every line number the parser reports.
int LineCount(std::string_view text) {
    int lines = 1;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

void CheckCommand(const app::ScriptCommand& command) {
    using Kind = app::ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Tap:
            FUZZ_CHECK(std::isfinite(command.point.x) && std::isfinite(command.point.y),
                       "a tap off any screen");
            break;
        case Kind::Click:
            FUZZ_CHECK(!command.path.empty() && command.path.find_first_of("\n#") == std::string::npos,
                       "a click path of no widget: " + command.path);
            break;
        case Kind::Key:
            // For a key command the path holds the key's name; looking it up again must give the
            // key the parser stored.
            FUZZ_CHECK(
                command.key != engine::KeyCode::None && engine::KeyCodeFromName(command.path) == command.key,
                "a key that is none: " + command.path);
            break;
        case Kind::Wait:
            // Both halves are needed: infinity would pass the comparison with 0, and the finite
            // test stops it.
            FUZZ_CHECK(std::isfinite(command.seconds) && command.seconds >= 0, "a wait of no time");
            break;
        case Kind::WaitFrames:
            FUZZ_CHECK(command.frames >= 0, "a wait of negative frames");
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::InputScriptResult script = app::ParseInputScript(text);
    const int lines = LineCount(text);
    if (!script.error.empty()) {
        FUZZ_CHECK(script.commands.empty(), "a refused script kept commands");
        FUZZ_CHECK(script.error.starts_with("line "), "an error that names no line: " + script.error);
        const int line = std::atoi(script.error.c_str() + 5);
        FUZZ_CHECK(line >= 1 && line <= lines, "an error naming a line the script lacks: " + script.error);
        return 0;
    }
    // Script lines count from 1, so 0 lets a command on the first line pass. The strict comparison
    // refuses two commands from one line as well as commands out of order.
    int previous = 0;
    for (const app::ScriptCommand& command : script.commands) {
        FUZZ_CHECK(
            command.line > previous && command.line <= lines,
            "command of line " + std::to_string(command.line) + " after line " + std::to_string(previous));
        previous = command.line;
        CheckCommand(command);
    }
    return 0;
}
