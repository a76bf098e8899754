/*
 * Turns a runner script's text into a list of commands, one for each line that isn't blank once
 * its comment is cut off. ParseInputScript takes the text line by line, trims and splits each
 * line, and hands the words to ReadCommand, which checks the arguments and fills in the command.
 * It is all or nothing: the first bad line ends the reading and clears the commands found before
 * it, so a caller gets either a whole script or an error with its line number.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// from_chars takes no leading white space or plus sign and ignores the locale. The whole word has
// to be used up, so 1.5x fails, and isfinite turns away inf and nan, which from_chars would
// accept.
bool ToDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end && std::isfinite(out);
}

// A screen point's coordinate: a number a float holds, as the point keeps floats.
bool ToCoordinate(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end && std::isfinite(out);
}

// A fraction stops the reading at the dot, so 1.5 leaves next short of the end and fails; a number
// too large for 64 bits gives an error.
bool ToInteger(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end;
}

// Reads one non-empty line into `command`; returns an error text or "".
std::string ReadCommand(const std::vector<std::string>& words, std::string_view rest,
                        ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const std::string& name = words[0];
    const std::size_t arguments = words.size() - 1;
    // Sets the kind even when there are arguments; the error text then makes the caller throw the
    // command away.
    auto noArguments = [&](Kind kind) -> std::string {
        command.kind = kind;
        return arguments == 0 ? "" : "'" + name + "' takes no arguments";
    };
    if (name == "tap") {
        float x = 0;
        float y = 0;
        if (arguments != 2 || !ToCoordinate(words[1], x) || !ToCoordinate(words[2], y)) {
            return "'tap' needs two numbers: tap X Y";
        }
        command.kind = Kind::Tap;
        command.point = {x, y};
        return "";
    }
    if (name == "click") {
        // The path is the rest of the line, so object names may hold spaces.
        if (arguments == 0) {
            return "'click' needs a widget path";
        }
        command.kind = Kind::Click;
        command.path = std::string(rest);
        return "";
    }
    if (name == "key") {
        if (arguments != 1) {
            return "'key' needs one key name, e.g. key Space";
        }
        command.key = engine::KeyCodeFromName(words[1]);
        // None marks a name that isn't known, so the word None itself is refused too.
        if (command.key == engine::KeyCode::None) {
            return "unknown key '" + words[1] + "'";
        }
        command.kind = Kind::Key;
        command.path = words[1];
        return "";
    }
    if (name == "wait") {
        if (arguments != 1 || !ToDouble(words[1], command.seconds) || command.seconds < 0) {
            return "'wait' needs a number of seconds, 0 or more";
        }
        command.kind = Kind::Wait;
        return "";
    }
    if (name == "wait-for") {
        if (arguments == 0) {
            return "'wait-for' needs a widget path";
        }
        command.kind = Kind::WaitFor;
        command.path = std::string(rest);
        return "";
    }
    if (name == "wait-frames") {
        if (arguments != 1 || !ToInteger(words[1], command.frames) || command.frames < 0) {
            return "'wait-frames' needs a whole number of frames, 0 or more";
        }
        command.kind = Kind::WaitFrames;
        return "";
    }
    if (name == "pause") {
        return noArguments(Kind::Pause);
    }
    if (name == "resume") {
        return noArguments(Kind::Resume);
    }
    if (name == "focus-lost") {
        return noArguments(Kind::FocusLost);
    }
    if (name == "focus-gained") {
        return noArguments(Kind::FocusGained);
    }
    if (name == "quit") {
        return noArguments(Kind::Quit);
    }
    return "unknown command '" + name + "'";
}

// The white space the words are split on, so a line of it alone is a blank line.
constexpr std::string_view Blank = " \t\r\f\v";

// Gives a view into the same text, without a copy; text of white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(Blank);
    return text.substr(first, last - first + 1);
}

}  // namespace

InputScriptResult ParseInputScript(std::string_view text) {
    InputScriptResult result;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // The comment goes before the trim, so the spaces before a # go too. A # inside a path
        // cuts it as well.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            if (text.empty()) {
                break;
            }
            continue;
        }
        const std::vector<std::string> words = Words(line);
        ScriptCommand command;
        command.line = lineNumber;
        // line is trimmed, so its first word starts at index 0 and skipping that word's length
        // leaves the arguments, with inner spaces kept: click A B/C gives A B/C.
        const std::string_view rest = Trim(line.substr(words[0].size()));
        if (std::string error = ReadCommand(words, rest, command); !error.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
