#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored preference: the store keeps ints, floats and texts apart, as they were set.
using PreferenceValue = std::variant<int, float, std::string>;

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
