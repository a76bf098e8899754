#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/settings/SettingsRecord.h"
#include "framework/core/AttributionAdaptorAsset.h"
#include "framework/core/AttributionModule.h"
#include "framework/core/IAttributionManager.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The attribution module's settings asset as its installer holds it
// (assets/config/AttributionSettings.json, overridden member by member by the member
// "AttributionSettings" of the run's settings file). The signing secret's four parts are never in
// either: they come from the environment variable AppSecretVariable alone, as four decimal
// integers separated by commas.
struct AttributionSettingsAsset {
    static constexpr std::string_view SettingsName = "AttributionSettings";
    static constexpr const char* AppSecretVariable = "QUENDLE_ATTRIBUTION_APP_SECRET";

    std::vector<std::string> contextKeys{"Base"};
    std::string _moduleInitializationStep;
    std::vector<AttributionAdaptorAsset> attributionAdaptors;
    std::string level20PassedToken;
    std::string rewardedImpressionToken;
    std::string interstitialImpressionToken;
    // From AppSecretVariable; empty when unset.
    std::string appSecret;

    QUENDLE_JSON_FIELDS(AttributionSettingsAsset, contextKeys, _moduleInitializationStep, attributionAdaptors,
                        level20PassedToken, rewardedImpressionToken, interstitialImpressionToken)
    static constexpr auto SettingsSecrets() {
        return std::array{engine::SettingsSecret<AttributionSettingsAsset>{
            "appSecret", AppSecretVariable, &AttributionSettingsAsset::appSecret}};
    }
};

class AttributionSettings final : public ModuleSettings, public IAttributionSettings {
public:
    static constexpr std::string_view SettingsName = AttributionSettingsAsset::SettingsName;
    using Asset = AttributionSettingsAsset;

    // A secret that is not four integers is left out with a warning that does not show it.
    void Apply(const Asset& asset);

    const std::vector<AttributionAdaptorAsset>& GetAttributionAdaptors() const override { return _adaptors; }
    std::string GetLevel20PassedToken() const override { return _level20PassedToken; }
    std::string GetRewardedImpressionToken() const override { return _rewardedImpressionToken; }
    std::string GetInterstitialImpressionToken() const override { return _interstitialImpressionToken; }
    void SetAttributionAdaptors(std::vector<AttributionAdaptorAsset> adaptors) override {
        _adaptors = std::move(adaptors);
    }
    void SetLevel20PassedToken(std::string token) override { _level20PassedToken = std::move(token); }
    void SetRewardedImpressionToken(std::string token) override {
        _rewardedImpressionToken = std::move(token);
    }
    void SetInterstitialImpressionToken(std::string token) override {
        _interstitialImpressionToken = std::move(token);
    }
    const std::vector<std::int64_t>& GetAppSecretInfo() const override { return _appSecretInfo; }

private:
    std::vector<AttributionAdaptorAsset> _adaptors;
    std::string _level20PassedToken;
    std::string _rewardedImpressionToken;
    std::string _interstitialImpressionToken;
    std::vector<std::int64_t> _appSecretInfo;
};

using AttributionSettingsInstaller =
    ModuleSettingsInstaller<AttributionSettings, IAttributionSettings, AttributionModule>;

}  // namespace norvo
