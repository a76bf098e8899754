/*
 * Registers the framework scene's settings records in one chain of Add calls on the caller's
 * catalog. This only makes the record types known to the catalog; their values are read separately
 * by ReadNorvoSettings, which does not consult it.
 */
#include "framework/core/NorvoSettingsRecords.h"

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/attribution/LocalAttributionService.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/platform_info/DevicePlatform.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "framework/core/ABTestingSettings.h"
#include "framework/core/AdSettings.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/AttributionSettings.h"
#include "framework/core/ConsentSettings.h"
#include "framework/core/ContextSelector.h"
#include "framework/core/DataSettings.h"
#include "framework/core/DevelopmentBuild.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/core/GameEventSettings.h"
#include "framework/core/GameModSettings.h"
#include "framework/core/GameStateSettings.h"
#include "framework/core/MachineLearningSettings.h"
#include "framework/core/NorvoGlobalConfig.h"
#include "framework/core/NorvoInitializationSteps.h"
#include "framework/core/UISettings.h"
#include "framework/platform/NorvoPlatformSettings.h"

namespace norvo {

// Nothing here collects types by itself, so a record new to the scene has to be added to this
// chain by hand. Overrides work per member: a settings file with "NorvoGlobalConfig":
// {"buildNumber": "7"} changes that text and leaves the flags as the asset set them.
void AddNorvoSettingsRecords(engine::SettingsCatalog& catalog) {
    // The framework's own five records come first, then one for each of the twelve modules, then
    // seven from the device services. For a module it is the nested Asset type that is added, not
    // the settings class around it.
    catalog.Add<NorvoGlobalConfig>()
        .Add<ContextSelectorOptions>()
        .Add<NorvoInitializationSteps>()
        .Add<NorvoPlatformSettings>()
        .Add<DevelopmentBuild>()
        .Add<MachineLearningSettings::Asset>()
        .Add<GameEventSettings::Asset>()
        .Add<DataSettings::Asset>()
        .Add<GameModSettings::Asset>()
        .Add<ABTestingSettings::Asset>()
        .Add<GameStateSettings::Asset>()
        .Add<AdSettings::Asset>()
        .Add<AnalyticsSettings::Asset>()
        .Add<AttributionSettings::Asset>()
        .Add<UISettings::Asset>()
        .Add<GameEconomicsSettings::Asset>()
        .Add<ConsentSettings::Asset>()
        .Add<device::DevicePlatform>()
        .Add<device::SocialSdkSettings>()
        .Add<device::AppAnalyticsSettings>()
        .Add<device::GameAnalyticsSettings>()
        .Add<device::AdMediationSettings>()
        .Add<device::RemoteConfigSettings>()
        .Add<device::AttributionServiceSettings>();
}

}  // namespace norvo
