#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/Display.h"
#include "game/core/QuendleUtil.h"
#include "game/startup/StartupScenes.h"

namespace quendle::testing {

// A headless engine with 10 ms frames and tweens, the start-up scenes registered, a fresh memory-only
// preferences store, empty remote settings, the default screen and a device clock at a known
// instant (the millisecond part of its UTC and local time is 437).
class StarterSceneFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t StartUtcMs = 1798327800437;

    StarterSceneFixture() : _previousPreferences(&engine::Preferences::Current()) {
        engine::Preferences::SetCurrent(&preferences);
        (void)engine::RemoteSettings::Current().LoadText("{}");
        engine::Display::Reset();
        QuendleUtil::ResetAspectRatio();
        StartupScenes::Register(engine.Scenes());
    }
    ~StarterSceneFixture() override { engine::Preferences::SetCurrent(_previousPreferences); }

    static engine::EngineOptions TenMillisecondFrames() {
        engine::EngineOptions options;
        options.frameTime = std::chrono::milliseconds{10};
        return options;
    }

    void SetScreen(int width, int height) {
        engine.GetScreen().width = width;
        engine.GetScreen().height = height;
    }

    // Steps until the active scene has that name; the frames taken, or -1 after `limit`.
    int FramesUntilScene(std::string_view name, int limit = 500) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step();
            if (engine.Scenes().ActiveScene().name == name) {
                return frames;
            }
        }
        return -1;
    }

    engine::LogCapture log;
    engine::Preferences preferences;
    engine::ManualDeviceClock clock{{StartUtcMs}, std::chrono::hours(2)};
    engine::ScopedDeviceClock scopedClock{clock};
    engine::Engine engine{TenMillisecondFrames()};
    engine::TweenDriver tweens{engine};

private:
    engine::Preferences* _previousPreferences;
};

}  // namespace quendle::testing
