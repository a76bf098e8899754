#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace engine {

// Appends JSON text pieces to a buffer: the record writer's number and string forms.
class JsonText final {
public:
    // A quoted, escaped JSON string; bytes that are not valid UTF-8 become U+FFFD so the text
    // always parses again.
    static void AppendString(std::string& out, std::string_view text);

    // The shortest text that reads back to the same value; a non-finite value (which JSON cannot
    // hold) is written as null and reads back as 0.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);

    template <std::integral T>
    static void AppendInteger(std::string& out, T value) {
        char buffer[24];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, end);
    }
};

}  // namespace engine
