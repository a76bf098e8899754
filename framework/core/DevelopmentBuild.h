#pragma once

#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// Whether this is a development build (assets/config/DevelopmentBuild.json), the one switch of the
// framework's debug keys; off in a shipped build.
struct DevelopmentBuild {
    static constexpr std::string_view SettingsName = "DevelopmentBuild";

    bool debugKeys = false;

    QUENDLE_JSON_FIELDS(DevelopmentBuild, debugKeys)
};

}  // namespace norvo
