#pragma once

#include <gtest/gtest.h>

// The fixture's tests reach these through it.
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/Display.h"
#include "game/core/QuendleUtil.h"
#include "game/startup/StartupScenes.h"
#include "tests/harness/GameHarness.h"

namespace quendle::testing {

// The game harness with the start-up scenes registered: a headless engine with 10 ms frames and
// the engine services, a fresh memory-only preferences store, empty remote settings, the default
// screen and a device clock at a known instant (the millisecond part of its UTC and local time
// is 437).
class StarterSceneFixture : public ::testing::Test, public GameHarness {
protected:
    StarterSceneFixture() { StartupScenes::Register(engine.Scenes()); }

    static engine::EngineOptions TenMillisecondFrames() {
        engine::EngineOptions options;
        options.frameTime = DefaultFrameTime;
        return options;
    }
};

}  // namespace quendle::testing
