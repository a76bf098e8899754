#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The general JSON object model; objects keep their members in document order.
using JsonValue = nlohmann::ordered_json;

}  // namespace engine
