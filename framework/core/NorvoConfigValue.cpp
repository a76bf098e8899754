/*
 * Reads a stored text as an integer, a floating-point number or a boolean. The numeric readings
 * share one parser that trims the text and insists on using up what remains, while the boolean
 * reading compares the whole text with two word lists. Both routes report a mismatch by throwing
 * with the original text quoted.
 */
#include "framework/core/NorvoConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace norvo {
namespace {

// The two patterns, shared by every value: the whole text, in any case, is one of these.
constexpr std::array<std::string_view, 6> TruePattern{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> FalsePattern{"0", "false", "f", "no", "n", "off", ""};

bool Matches(const std::string& text, const auto& pattern) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(pattern.begin(), pattern.end(), lower) != pattern.end();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class T>
T Parse(const std::string& text, const char* typeName) {
    std::string_view number = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first. In "+-5"
    // it stays, which makes the parse fail instead of giving -5.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') {
        number.remove_prefix(1);
    }
    T value{};
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The stop check rejects trailing characters: "12abc" parses as 12 but stops at "a". Values
    // out of range arrive through the error code.
    if (number.empty() || error != std::errc() || stop != number.data() + number.size()) {
        throw ConfigValueFormatError("ConfigValue '" + text + "' is not " + typeName);
    }
    return value;
}

}  // namespace

std::int64_t NorvoConfigValue::LongValue() const {
    return Parse<std::int64_t>(_stringValue, "a 64-bit integer");
}

double NorvoConfigValue::DoubleValue() const {
    return Parse<double>(_stringValue, "a number");
}

bool NorvoConfigValue::BooleanValue() const {
    // The text is matched untrimmed, so " true" throws although " 1" is accepted as an integer.
    if (Matches(_stringValue, TruePattern)) {
        return true;
    }
    if (Matches(_stringValue, FalsePattern)) {
        return false;
    }
    throw ConfigValueFormatError("ConfigValue '" + _stringValue + "' is not a boolean value");
}

}  // namespace norvo
