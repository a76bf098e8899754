#pragma once

#include <array>
#include <string>
#include <string_view>

#include "device/install_attribution/InstallAttribution.h"
#include "engine/json/JsonFields.h"
#include "engine/settings/SettingsRecord.h"

namespace quendle {

// The game's API key with the install-attribution service, a setting of the build (the asset
// "config/Tenjin", overridden by the member "Tenjin" of the settings file), held to the service's
// form at load. It names the app to the service: never logged.
struct TenjinSettings final {
    static constexpr std::string_view SettingsName = "Tenjin";

    std::string apiKey;

    QUENDLE_JSON_FIELDS(TenjinSettings, apiKey)
    static constexpr auto SettingsChecks() {
        return std::array{engine::SettingsCheck<TenjinSettings>{"apiKey", &TenjinSettings::apiKey,
                                                                &device::InstallAttribution::IsApiKey,
                                                                device::InstallAttribution::ApiKeyForm}};
    }
};

}  // namespace quendle
