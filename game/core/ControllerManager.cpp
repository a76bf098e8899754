/*
 * Waking the locator applies the device-wide display, frame-rate and random settings, registers
 * the first instance to survive scene loads, and then initialises the configuration it references.
 * A restart undoes the registration by destroying the object, so that the starter scene can supply
 * a new one.
 */
#include "game/core/ControllerManager.h"

#include <charconv>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Display.h"
#include "game/core/ConfigController.h"
#include "game/core/SceneNames.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

// Shortest text that reads back as the same double: 810 or 843.75.
std::string NumberText(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 are enough and the
    // conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Yields 0..999, also for negative clock values, so the random generator gets one of a thousand
// seeds.
int MillisecondOfLocalNow() {
    const std::int64_t milliseconds = engine::DeviceClock::Current().LocalNowMilliseconds().value;
    return static_cast<int>(((milliseconds % 1000) + 1000) % 1000);
}

}  // namespace

void ControllerManager::Awake() {
    ApplyDisplaySettings();

    if (Instance() == nullptr) {
        _instance.Set(this);
        GetWorld().DontDestroyOnLoad(GetGameObject());
    } else {
        // A second locator is reported but neither registered nor destroyed here, and it goes on
        // to initialise its configuration.
        engine::Log::Error("ControllerManager already exist!");
    }

    // Every locator that wakes sets up its own configuration, registered or not.
    if (::quendle::ConfigController* config = ConfigController.Get()) {
        config->Init();
    } else {
        engine::Log::Error("ControllerManager: no ConfigController in this scene");
    }
    velto::VeltoLogController::IsLoggingEnabled = false;
}

void ControllerManager::ApplyDisplaySettings() {
    engine::Display::SetRunInBackground(false);
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    engine::Display::SetSleepTimeout(engine::Display::NeverSleep);
    engine::Random::InitState(MillisecondOfLocalNow());

    const int width = engine::Display::Width();
    const int height = engine::Display::Height();
    engine::Log::Info("Original Resolution width: " + std::to_string(width) + ", height " +
                      std::to_string(height));
    // A width of 1080 becomes 810, while 999 is left as it is; height plays no part in the
    // decision.
    if (width >= ResolutionCutMinimumWidth) {
        const double newWidth = width * ResolutionCutFactor;
        const double newHeight = height * ResolutionCutFactor;
        engine::Log::Info("New Resolution width: " + NumberText(newWidth) + ", height " +
                          NumberText(newHeight));
        // The casts drop the fraction: a side of 1125 is logged as 843.75 but set as 843.
        engine::Display::SetResolution(static_cast<int>(newWidth), static_cast<int>(newHeight), true);
    }
}

void ControllerManager::RestartGame() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(StarterSceneName);
    }
    // The registered object is kept across scene loads, so loading the starter scene alone would
    // leave the old locator in place. It is destroyed even when there is no scene manager.
    GetWorld().Destroy(GetGameObject());
}

}  // namespace quendle
