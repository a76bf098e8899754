#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/ambient/Ambient.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/DeviceClock.h"

namespace engine {

// How a harness runs: its frame time and where its device clock stands.
struct EngineHarnessOptions {
    static constexpr std::int64_t DefaultStartUtcMs = 1798327800437;

    std::chrono::nanoseconds frameTime = std::chrono::milliseconds{10};
    UnixMilliseconds start{DefaultStartUtcMs};
    std::chrono::seconds utcOffset = std::chrono::hours(2);
};

// A headless engine for tests: fixed frame times (10 ms unless told otherwise) and the run's
// engine services, every ambient slot reset (AmbientRegistry::ResetAll), a memory-only preferences
// store, a data folder of its own (fresh, removed afterwards) and a device clock at a known
// instant (unless told otherwise the millisecond part of its UTC and local time is 437).
// FramesUntil steps until a condition holds.
//
// Declare it (or derive from it) before anything that refers to its engine. At the end the
// world's objects are destroyed while the services and this store are still the current ones;
// once all of the harness has ended, the ambient state is reset again.
class EngineHarness {
public:
    static constexpr std::int64_t StartUtcMs = EngineHarnessOptions::DefaultStartUtcMs;
    static constexpr std::chrono::milliseconds DefaultFrameTime{10};

    explicit EngineHarness(std::chrono::nanoseconds frameTime = DefaultFrameTime);
    explicit EngineHarness(const EngineHarnessOptions& options);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    void SetScreen(int width, int height);
    const std::filesystem::path& DataFolder() const { return dataFolder.Path(); }

    // Steps until `done` holds after a frame; the frames taken, or -1 after `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 500);

    // First built and last gone, so the resets come before anything installs itself and after
    // everything has ended.
    struct FreshAmbient {
        FreshAmbient() { AmbientRegistry::ResetAll(); }
        ~FreshAmbient() { AmbientRegistry::ResetAll(); }
        FreshAmbient(const FreshAmbient&) = delete;
        FreshAmbient& operator=(const FreshAmbient&) = delete;
    } freshAmbient;
    TempFolder dataFolder{"harness"};
    LogCapture log;
    Preferences preferences;
    ManualDeviceClock clock;
    ScopedDeviceClock scopedClock{clock};
    Engine engine;
    EngineServices services{engine};
};

}  // namespace engine
