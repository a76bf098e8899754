#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"
#include "platform_clients/core/EnvironmentMode.h"

namespace norvo {

// The platform layer's settings (assets/config/NorvoPlatformSettings.json): the game's publisher
// API keys, the backend environment (Sandbox 0, Live 1) and the debug mode, which sends the
// publisher client's console lines to the engine log. The backend's host is the PlatformClients
// record's hadrelDomain. The keys are never logged.
struct NorvoPlatformSettings {
    static constexpr std::string_view SettingsName = "NorvoPlatformSettings";

    std::string _apiKeyAndroid;
    // The key on every platform other than Android.
    std::string _apiKeyIOS;
    bool _debugMode = false;
    platform_clients::EnvironmentMode _environment = platform_clients::EnvironmentMode::Sandbox;

    QUENDLE_JSON_FIELDS(NorvoPlatformSettings, _apiKeyAndroid, _apiKeyIOS, _debugMode, _environment)

    const std::string& ApiKeyAndroid() const { return _apiKeyAndroid; }
    const std::string& ApiKeyIOS() const { return _apiKeyIOS; }
    bool DebugMode() const { return _debugMode; }
    platform_clients::EnvironmentMode Environment() const { return _environment; }
};

}  // namespace norvo
