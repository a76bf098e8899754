#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"
#include "framework/platform/PlatformHostFixture.h"

namespace norvo::testing {

// The platform host's fixture with the local stand-ins of the device services, which record
// their calls in its data folder, and the services the start-up steps drive.
class FrameworkFixture : public PlatformHostFixture {
protected:
    FrameworkFixture() {
        socialSdk = std::make_shared<device::LocalSocialSdk>();
        appAnalytics = std::make_shared<device::LocalAppAnalytics>();
        gameAnalytics = std::make_shared<device::LocalGameAnalytics>();
        adMediation = std::make_shared<device::LocalAdMediation>();
        remoteConfig = std::make_shared<device::LocalRemoteConfig>();
    }
    ~FrameworkFixture() override {
        // The stand-ins' workers end before the world and the folders go.
        appAnalytics.reset();
        remoteConfig.reset();
        engine.GetWorld().DestroyAll();
    }

    // Boots the "Framework" scene the fixture registered and waits until its host has started;
    // `booted` runs on the host between the two. The device stand-ins answer from their workers:
    // bounded by time, not by frames.
    NorvoGameManager& StartFramework(const std::function<void()>& booted = {}) {
        engine.Boot("Framework");
        NorvoGameManager* host = NorvoGameManager::Instance();
        EXPECT_NE(host, nullptr);
        if (booted) {
            booted();
        }
        EXPECT_TRUE(StepUntil([&] { return host != nullptr && host->Started(); }));
        return *host;
    }

    // Services whose steps finish on the fixture's platform host.
    StepServices Services() {
        StepServices steps;
        steps.runFromMainThread = [list = PlatformHost().CallbackList()](std::function<void()> action) {
            list->Add(std::move(action), 0.0f, false);
        };
        steps.socialSdk = socialSdk;
        steps.appAnalytics = appAnalytics;
        steps.gameAnalytics = gameAnalytics;
        steps.adMediation = adMediation;
        steps.remoteConfig = remoteConfig;
        steps.applicationVersion = "1.2.3";
        steps.adMediationSdkKey = [] { return std::string("fixture-sdk-key"); };
        steps.platformUserId = [this] { return platformUserId; };
        return steps;
    }

    std::shared_ptr<device::LocalSocialSdk> socialSdk;
    std::shared_ptr<device::LocalAppAnalytics> appAnalytics;
    std::shared_ptr<device::LocalGameAnalytics> gameAnalytics;
    std::shared_ptr<device::LocalAdMediation> adMediation;
    std::shared_ptr<device::LocalRemoteConfig> remoteConfig;
    std::string platformUserId;
};

}  // namespace norvo::testing
