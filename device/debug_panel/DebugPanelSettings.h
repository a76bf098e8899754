#pragma once

#include <string_view>

#include "engine/json/JsonFields.h"

namespace device {

// Whether the build has the debug-options panel (a settings record, the asset
// "config/DebugPanel"); off in shipped builds.
struct DebugPanelSettings final {
    static constexpr std::string_view SettingsName = "DebugPanel";

    bool enabled = false;

    QUENDLE_JSON_FIELDS(DebugPanelSettings, enabled)
};

}  // namespace device
