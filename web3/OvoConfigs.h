#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace omnara {

// The SDK's base configuration (assets/config/OvoBaseConfig.json). DeveloperApiKey is carried for
// the editor and never read or logged.
struct OvoBaseConfig {
    static constexpr std::string_view SettingsName = "OvoBaseConfig";

    std::string DeveloperApiKey;
    // Dotted, as "1.0.7"; the login sends it without the dots.
    std::string BuildNumber;
    // The SDK logger's switch at start; off, the SDK writes no line at all, errors included.
    bool VerboseLogs = true;

    QUENDLE_JSON_FIELDS(OvoBaseConfig, DeveloperApiKey, BuildNumber, VerboseLogs)
};

// What both platform configurations carry. Icon and AppId are editor data; OvoApiKey is the key
// the login sends, never logged or recorded.
struct OvoAppConfig {
    std::string Icon;
    std::string AppId;
    std::string Name;
    std::string OvoApiKey;

    QUENDLE_JSON_FIELDS(OvoAppConfig, Icon, AppId, Name, OvoApiKey)
};

// The application on the web3 platform when it runs on Android (assets/config/OvoAndroidAppConfig.json).
struct OvoAndroidAppConfig : OvoAppConfig {
    static constexpr std::string_view SettingsName = "OvoAndroidAppConfig";

    std::string AndroidId;

    QUENDLE_JSON_FIELDS_WITH_BASE(OvoAndroidAppConfig, OvoAppConfig, AndroidId)
};

// The same on every other platform (assets/config/OvoIosAppConfig.json).
struct OvoIosAppConfig : OvoAppConfig {
    static constexpr std::string_view SettingsName = "OvoIosAppConfig";

    std::string IosId;

    QUENDLE_JSON_FIELDS_WITH_BASE(OvoIosAppConfig, OvoAppConfig, IosId)
};

}  // namespace omnara
