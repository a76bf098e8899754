#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"

namespace norvo {

// A module's settings asset as its installer holds it (assets/config/<SettingsName>.json): the
// context keys for which the installer binds the settings, and the settings' module step, named
// by its step in the start-up graph. TSettings gives the name and the default context key.
template <class TSettings>
struct ModuleSettingsAsset {
    static constexpr std::string_view SettingsName = TSettings::SettingsName;

    std::vector<std::string> contextKeys{std::string(TSettings::DefaultContextKey)};
    std::string _moduleInitializationStep;

    QUENDLE_JSON_FIELDS(ModuleSettingsAsset, contextKeys, _moduleInitializationStep)
};

}  // namespace norvo
