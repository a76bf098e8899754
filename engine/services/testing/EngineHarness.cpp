/*
 * Builds a headless engine around services, preferences and a data folder for a test to step.
 * Members are built in declaration order, ambient reset first, and the constructor body then
 * installs the data folder and preferences. Tests drive frames through FramesUntil.
 */
#include "engine/services/testing/EngineHarness.h"

#include "engine/files/Files.h"

namespace engine {
namespace {

EngineOptions HeadlessFrames(std::chrono::nanoseconds frameTime) {
    EngineOptions options;
    options.frameTime = frameTime;
    return options;
}

EngineHarnessOptions WithFrameTime(std::chrono::nanoseconds frameTime) {
    EngineHarnessOptions options;
    options.frameTime = frameTime;
    return options;
}

}  // namespace

EngineHarness::EngineHarness(std::chrono::nanoseconds frameTime) : EngineHarness(WithFrameTime(frameTime)) {}

// The clock is declared before the engine, so it already stands at options.start when the engine
// is built.
EngineHarness::EngineHarness(const EngineHarnessOptions& options)
    : clock(options.start, options.utcOffset), engine(HeadlessFrames(options.frameTime)) {
    Files::SetDataFolder(dataFolder.Path());
    Preferences::SetCurrent(&preferences);
}

// This body runs before any member is destroyed, so the world's objects can still reach the
// services.
EngineHarness::~EngineHarness() {
    engine.GetWorld().DestroyAll();
}

void EngineHarness::SetScreen(int width, int height) {
    engine.GetScreen().width = width;
    engine.GetScreen().height = height;
}

// Steps before it asks, so a condition that already holds returns 1, and a limit of 0 returns -1
// without a step.
int EngineHarness::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        engine.Step();
        if (done()) {
            return frames;
        }
    }
    return -1;
}

}  // namespace engine
