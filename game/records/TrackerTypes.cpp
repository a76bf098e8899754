#include "game/records/TrackerTypes.h"

#include <array>
#include <utility>

namespace quendle {
namespace {

constexpr std::array<std::pair<TrackerTypes, std::string_view>, 4> Names{{
    {TrackerTypes::None, "None"},
    {TrackerTypes::Organic, "Organic"},
    {TrackerTypes::Google, "Google"},
    {TrackerTypes::Facebook, "Facebook"},
}};

}  // namespace

std::string_view ToString(TrackerTypes type) {
    for (const auto& [value, name] : Names) {
        if (value == type) {
            return name;
        }
    }
    return {};
}

std::optional<TrackerTypes> TrackerTypesFromName(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace quendle
