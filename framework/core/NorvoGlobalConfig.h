#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// The framework's global configuration (assets/config/NorvoGlobalConfig.json). The flags switch
// the A/B, ad, analytics and attribution modules on or off.
struct NorvoGlobalConfig {
    static constexpr std::string_view SettingsName = "NorvoGlobalConfig";

    std::string iosAppId;
    // Read as a 32-bit decimal integer by the publisher-platform step.
    std::string buildNumber;
    bool analyticsEnabled = false;
    bool advertisementEnabled = false;
    bool attributionEnabled = false;
    bool abTestingEnabled = false;

    QUENDLE_JSON_FIELDS(NorvoGlobalConfig, iosAppId, buildNumber, analyticsEnabled, advertisementEnabled,
                        attributionEnabled, abTestingEnabled)
};

}  // namespace norvo
