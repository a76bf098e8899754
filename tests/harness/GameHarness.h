#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/time/DeviceClock.h"

namespace quendle::testing {

// A headless run of the game for tests: an engine with fixed frame times (10 ms unless told
// otherwise) and the run's engine services, a memory-only preferences store, a data folder of
// its own (fresh, removed afterwards), empty remote settings, the default screen and input, and
// a device clock at a known instant (the millisecond part of its UTC and local time is 437).
// InstallGame puts the game in through its installer, as the application does; the Frames...
// helpers step until a scene is active or a condition holds.
//
// Declare it (or derive from it) before anything that refers to its engine. At the end the
// world's objects are destroyed while the services and this store are still the current ones.
class GameHarness {
public:
    static constexpr std::int64_t StartUtcMs = 1798327800437;
    static constexpr std::chrono::milliseconds DefaultFrameTime{10};

    explicit GameHarness(std::chrono::nanoseconds frameTime = DefaultFrameTime);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The game's scenes, templates and boot set-up, through the game's installer. Once.
    void InstallGame();
    void SetScreen(int width, int height);
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    // Steps until the active scene has that name; the frames taken, or -1 after `limit`.
    int FramesUntilScene(std::string_view name, int limit = 500);
    // Steps until `done` holds after a frame; the frames taken, or -1 after `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 500);

private:
    engine::Preferences* _previousPreferences;
    std::filesystem::path _dataFolder;
    bool _installed = false;

public:
    engine::LogCapture log;
    engine::Preferences preferences;
    engine::ManualDeviceClock clock{{StartUtcMs}, std::chrono::hours(2)};
    engine::ScopedDeviceClock scopedClock{clock};
    engine::Engine engine;
    engine::EngineServices services{engine};
};

}  // namespace quendle::testing
