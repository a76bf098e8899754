#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "device/platform_info/DevicePlatform.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "framework/platform/FrameworkTestSupport.h"
#include "framework/platform/NorvoPlatformHost.h"

namespace norvo::testing {

// The engine harness (10 ms frames, no settings file) with its folder holding the assets root
// (assets/config/ for fixture assets) and the data folder (data/), and the platform host the
// main-thread work of the framework finishes on (made on first use).
class PlatformHostFixture : public ::testing::Test, public engine::EngineHarness {
protected:
    PlatformHostFixture() : folder(DataFolder()) {
        std::filesystem::create_directories(folder / "assets" / "config");
        engine::Resources::SetRoot(folder / "assets");
        engine::Files::SetDataFolder(folder / "data");
    }
    ~PlatformHostFixture() override {
        engine.GetWorld().DestroyAll();
        device::DevicePlatform::SetCurrent({});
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

    NorvoPlatformHost& PlatformHost() {
        if (platformHost == nullptr) {
            platformHost = &engine.GetWorld().CreateObject("Norvo").AddComponent<NorvoPlatformHost>();
        }
        return *platformHost;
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
};

}  // namespace norvo::testing
