#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quendle {

// The install source; the profile stores it by name.
enum class TrackerTypes : std::uint8_t { None = 0, Organic = 1, Google = 2, Facebook = 3 };

std::string_view ToString(TrackerTypes type);
// The value named exactly (case included) by the text; empty for any other text.
std::optional<TrackerTypes> TrackerTypesFromName(std::string_view name);

}  // namespace quendle
