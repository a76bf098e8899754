/*
 * Turns the texts of an event into flags, numbers and name/value pairs, and answers nullopt for a
 * text that does not fit as a whole. The number readers share one template, which trims the text
 * and parses it with std::from_chars, independent of the locale. UniquePairs builds on Pairs and
 * then checks the names.
 */
#include "framework/analytics/payload/EventPayload.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

namespace norvo {
namespace {

std::string_view Trimmed(std::string_view text) {
    // std::isspace is defined only for unsigned char values and EOF, so the cast is needed for
    // bytes that are negative as char, such as those of UTF-8 text.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so a plus is removed first and "+5" reads as
    // 5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the text: as an integer "3.5" stops at the point, as a double "4,99"
    // stops at the comma, and both give nullopt. A value outside the range of T sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<bool> EventPayload::ReadBool(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> EventPayload::ReadInteger(std::string_view text) {
    return ReadNumber<std::int64_t>(text);
}

std::optional<std::int32_t> EventPayload::ReadInt32(std::string_view text) {
    const auto value = ReadInteger(text);
    // Checked before narrowing: "2147483648" fits 64 bits but is one above the largest 32-bit
    // value.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<double> EventPayload::ReadDouble(std::string_view text) {
    return ReadNumber<double>(text);
}

std::optional<float> EventPayload::ReadFloat(std::string_view text) {
    // Parsed as float directly, which avoids rounding twice by way of a double.
    return ReadNumber<float>(text);
}

std::optional<std::vector<std::pair<std::string, std::string>>> EventPayload::Pairs(
    const std::vector<std::string>& items, std::size_t first) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // With `first` at or past the end the loop does not run, and the result is an empty list, not
    // nullopt.
    for (std::size_t i = first; i < items.size(); i += 2) {
        if (i + 1 >= items.size()) {
            return std::nullopt;
        }
        pairs.emplace_back(items[i], items[i + 1]);
    }
    return pairs;
}

std::optional<std::vector<std::pair<std::string, std::string>>> EventPayload::UniquePairs(
    const std::vector<std::string>& items, std::size_t first, std::vector<std::string> taken) {
    auto pairs = Pairs(items, first);
    if (!pairs) {
        return std::nullopt;
    }
    for (const auto& [name, value] : *pairs) {
        if (std::find(taken.begin(), taken.end(), name) != taken.end()) {
            return std::nullopt;
        }
        // Accepted names join the caller's reserved ones in this local copy, so one search finds
        // both kinds of repeat. Names that differ in letter case count as different.
        taken.push_back(name);
    }
    return pairs;
}

}  // namespace norvo
