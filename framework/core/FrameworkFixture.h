#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "framework/core/FrameworkTestSupport.h"
#include "framework/core/NorvoPlatformHost.h"
#include "framework/core/StepServices.h"

namespace norvo::testing {

// The engine harness (10 ms frames, no settings file) with its folder holding the assets root
// (assets/config/ for fixture assets) and the data folder (data/, where the stand-ins record
// their calls), and the local stand-ins of the device services.
class FrameworkFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    FrameworkFixture() : folder(DataFolder()) {
        std::filesystem::create_directories(folder / "assets" / "config");
        engine::Resources::SetRoot(folder / "assets");
        engine::Files::SetDataFolder(folder / "data");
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

    void WriteAsset(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "assets" / "config" / (name + ".json"), text));
    }
    void UseSettingsFile(const std::string& text) {
        const auto path = folder / "settings.json";
        ASSERT_TRUE(engine::Files::WriteAllText(path, text));
        const auto file = engine::SettingsFile::Read(path);
        ASSERT_TRUE(file) << file.Error();
        engine::Settings::UseFile(*file);
    }

    // The shipped framework and device assets, for tests that change one of them.
    void CopyShippedAssets() {
        for (const auto& entry :
             std::filesystem::directory_iterator(engine::Resources::DefaultRoot() / "config")) {
            std::filesystem::copy_file(entry.path(), folder / "assets" / "config" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Services whose steps finish on a platform host of the fixture's own (made on first use).
    StepServices Services() {
        if (platformHost == nullptr) {
            platformHost = &engine.GetWorld().CreateObject("Norvo").AddComponent<NorvoPlatformHost>();
        }
        StepServices steps;
        steps.runFromMainThread = [list = platformHost->CallbackList()](std::function<void()> action) {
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

    bool StepUntil(const std::function<bool()>& done) { return norvo::testing::StepUntil(engine, done); }
    int LineOf(std::string_view fragment) const { return norvo::testing::LineOf(log, fragment); }

    static engine::EngineOptions TenMillisecondFrames() {
        engine::EngineOptions options;
        options.frameTime = std::chrono::milliseconds(10);
        return options;
    }

    const std::filesystem::path folder;
    NorvoPlatformHost* platformHost = nullptr;
    std::shared_ptr<device::LocalSocialSdk> socialSdk;
    std::shared_ptr<device::LocalAppAnalytics> appAnalytics;
    std::shared_ptr<device::LocalGameAnalytics> gameAnalytics;
    std::shared_ptr<device::LocalAdMediation> adMediation;
    std::shared_ptr<device::LocalRemoteConfig> remoteConfig;
    std::string platformUserId;
};

}  // namespace norvo::testing
