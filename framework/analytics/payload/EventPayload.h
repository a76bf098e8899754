#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/ConsentTypes.h"

namespace norvo {

// Reading the positional texts of a game or UI event as the adaptors need them. Numbers are
// invariant texts (point as separator); nothing here logs: each adaptor says what a text that
// does not read means for its service.
class EventPayload final {
public:
    // "True" or "False" in any letter case.
    static std::optional<bool> ReadBool(std::string_view text);
    // A base-10 integer with an optional sign, surrounding white space allowed.
    static std::optional<std::int64_t> ReadInteger(std::string_view text);
    static std::optional<std::int32_t> ReadInt32(std::string_view text);
    // A decimal number with the point as separator (sign, exponent and surrounding white space
    // allowed).
    static std::optional<double> ReadDouble(std::string_view text);
    static std::optional<float> ReadFloat(std::string_view text);

    // The name/value pairs of the items from `first` on, in order; nullopt when the last name
    // has no value.
    static std::optional<std::vector<std::pair<std::string, std::string>>> Pairs(
        const std::vector<std::string>& items, std::size_t first);
    // As Pairs, also nullopt when a name repeats one of `taken` or an earlier pair.
    static std::optional<std::vector<std::pair<std::string, std::string>>> UniquePairs(
        const std::vector<std::string>& items, std::size_t first, std::vector<std::string> taken = {});

    static std::string BoolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace norvo
