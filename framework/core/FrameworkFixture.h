#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "device/ad_mediation/LocalAdMediation.h"
#include "device/app_analytics/LocalAppAnalytics.h"
#include "device/game_analytics/LocalGameAnalytics.h"
#include "device/platform_info/DevicePlatform.h"
#include "device/remote_config/LocalRemoteConfig.h"
#include "device/social/LocalSocialSdk.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "framework/core/FrameworkTestSupport.h"
#include "framework/core/NorvoPlatformHost.h"
#include "framework/core/StepServices.h"

namespace norvo::testing {

// A headless engine with 10 ms frames, a folder of its own holding
// the assets root (assets/config/ for fixture assets) and the data folder (where the stand-ins
// record their calls), no settings file, and the local stand-ins of the device services.
class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture() : folder(FreshFolder()), engine(TenMillisecondFrames()) {
        engine::Resources::SetRoot(folder / "assets");
        engine::Files::SetDataFolder(folder / "data");
        engine::Settings::Reset();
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
        engine::Settings::Reset();
        device::DevicePlatform::SetCurrent({});
        engine::Resources::SetRoot({});
        engine::Files::SetDataFolder({});
        std::error_code error;
        std::filesystem::remove_all(folder, error);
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
        StepServices services;
        services.runFromMainThread = [list = platformHost->CallbackList()](std::function<void()> action) {
            list->Add(std::move(action), 0.0f, false);
        };
        services.socialSdk = socialSdk;
        services.appAnalytics = appAnalytics;
        services.gameAnalytics = gameAnalytics;
        services.adMediation = adMediation;
        services.remoteConfig = remoteConfig;
        services.applicationVersion = "1.2.3";
        services.adMediationSdkKey = [] { return std::string("fixture-sdk-key"); };
        services.platformUserId = [this] { return platformUserId; };
        return services;
    }

    // Frames stepped until `done` holds, or -1 after `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 500) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step();
            if (done()) {
                return frames;
            }
        }
        return -1;
    }
    bool StepUntil(const std::function<bool()>& done) { return norvo::testing::StepUntil(engine, done); }
    int LineOf(std::string_view fragment) const { return norvo::testing::LineOf(log, fragment); }

    static engine::EngineOptions TenMillisecondFrames() {
        engine::EngineOptions options;
        options.frameTime = std::chrono::milliseconds(10);
        return options;
    }

    engine::LogCapture log;
    std::filesystem::path folder;
    engine::Engine engine;
    NorvoPlatformHost* platformHost = nullptr;
    std::shared_ptr<device::LocalSocialSdk> socialSdk;
    std::shared_ptr<device::LocalAppAnalytics> appAnalytics;
    std::shared_ptr<device::LocalGameAnalytics> gameAnalytics;
    std::shared_ptr<device::LocalAdMediation> adMediation;
    std::shared_ptr<device::LocalRemoteConfig> remoteConfig;
    std::string platformUserId;

private:
    static std::filesystem::path FreshFolder() {
        static std::atomic<int> next{0};
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("quendle-framework-" + std::to_string(getpid()) + "-" + std::to_string(next++));
        std::error_code error;
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path / "assets" / "config", error);
        return path;
    }
};

}  // namespace norvo::testing
