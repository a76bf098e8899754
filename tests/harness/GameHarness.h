#pragma once

#include <chrono>
#include <string_view>

#include "engine/services/testing/EngineHarness.h"

namespace quendle::testing {

// A headless run of the game for tests: the engine harness (fixed frame times, 10 ms unless told
// otherwise, the engine services, fresh engine globals, a memory-only preferences store, a data
// folder of its own and a device clock at a known instant) with the game's own globals reset
// too, and the framework's consent pop-up already answered yes. InstallGame puts the game in
// through its installer, as the application does; the Frames... helpers step until a scene is
// active or a condition holds.
class GameHarness : public engine::EngineHarness {
public:
    explicit GameHarness(std::chrono::nanoseconds frameTime = DefaultFrameTime);

    // The game's scenes, templates and boot set-up, through the game's installer. Once.
    void InstallGame();

    // Steps until the active scene has that name; the frames taken, or -1 after `limit`.
    int FramesUntilScene(std::string_view name, int limit = 500);

private:
    bool _installed = false;
};

}  // namespace quendle::testing
