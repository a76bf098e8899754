#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The store links of the game's screens, a settings record (the asset "config/StoreLinks").
struct StoreLinks final {
    static constexpr std::string_view SettingsName = "StoreLinks";

    // The store page that the update screen opens.
    std::string updateStorePage;

    QUENDLE_JSON_FIELDS(StoreLinks, updateStorePage)
};

}  // namespace quendle
