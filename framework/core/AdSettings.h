#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/AdManager.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The ad module's settings asset as its installer holds it (assets/config/AdSettings.json).
struct AdSettingsAsset {
    static constexpr std::string_view SettingsName = "AdSettings";

    std::vector<std::string> contextKeys{"Android"};
    std::string _moduleInitializationStep;
    // The ad-mediation SDK key: a setting, never logged.
    std::string appLovinSDKKey;

    QUENDLE_JSON_FIELDS(AdSettingsAsset, contextKeys, _moduleInitializationStep, appLovinSDKKey)
};

class AdSettings final : public ModuleSettings, public IAdSettings {
public:
    static constexpr std::string_view SettingsName = AdSettingsAsset::SettingsName;
    using Asset = AdSettingsAsset;

    void Apply(const Asset& asset) { _appLovinSDKKey = asset.appLovinSDKKey; }
    std::string GetAppLovinSDKKey() const override { return _appLovinSDKKey; }

private:
    std::string _appLovinSDKKey;
};

using AdSettingsInstaller = ModuleSettingsInstaller<AdSettings, IAdSettings, AdManager>;

}  // namespace norvo
