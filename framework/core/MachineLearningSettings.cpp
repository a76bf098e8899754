/*
 * Reads a context key as a number and answers both tests from it: a readable number is valid, zero
 * alone is current.
 */
#include "framework/core/MachineLearningSettings.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace norvo {
namespace {

// The standard enumeration parse: a member name, case-sensitive, or a decimal number.
std::optional<std::int64_t> ParseContext(std::string_view key) {
    if (key == "Base") {
        return 0;
    }
    // from_chars takes a minus sign but no plus, so "+0" must lose its sign to read as 0.
    if (!key.empty() && key.front() == '+') {
        key.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // Overflow or leftover characters, as in "12a", reject the whole key.
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool MLModule::IsValidContext(std::string_view contextKey) {
    return ParseContext(contextKey).has_value();
}

bool MLModule::IsCurrentContext(std::string_view contextKey) {
    return ParseContext(contextKey) == std::optional<std::int64_t>{0};
}

}  // namespace norvo
