#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/ad_mediation/AdMediation.h"
#include "device/app_analytics/AppAnalytics.h"
#include "device/attribution/AttributionService.h"
#include "device/game_analytics/GameAnalytics.h"
#include "device/remote_config/RemoteConfig.h"
#include "device/social/SocialSdk.h"
#include "framework/core/ABValueMap.h"
#include "framework/core/SDKInitializationStep.h"
#include "framework/platform/NorvoEventCache.h"

namespace norvo {

// What the concrete steps reach: the main-thread list they finish on, the device services they
// start, and the values they read from elsewhere in the framework.
struct StepServices {
    MainThreadRunner runFromMainThread;
    std::shared_ptr<device::SocialSdk> socialSdk;
    std::shared_ptr<device::AppAnalytics> appAnalytics;
    std::shared_ptr<device::GameAnalytics> gameAnalytics;
    std::shared_ptr<device::AdMediation> adMediation;
    std::shared_ptr<device::RemoteConfig> remoteConfig;
    std::shared_ptr<device::AttributionService> attribution;
    std::string applicationVersion;
    bool debugBuild = false;
    // The ad module's SDK key (a setting, never logged).
    std::function<std::string()> adMediationSdkKey;
    // The A/B module's declared defaults, the remote-configuration service's in-app defaults.
    std::function<ABValueMap()> abTestingDefaults;
    // The user id of the stored platform login; "" before the platform layer has one.
    std::function<std::string()> platformUserId;
    // The game session and the device's offline state for the platform's analytics events.
    SessionPropertyDelegate sessionProperties;
};

}  // namespace norvo
