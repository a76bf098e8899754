#pragma once

#include "app/RunnerOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Whether a window can be opened on this machine (SDL finds a video device).
bool CanOpenWindow();

// Puts what the player sees and touches into the run: the widget toolkit (input, event system,
// layouts; the engine's pointer input target), a window showing every frame unless the run is
// headless, and, with --screenshot, the last frame written as PNG when the run ends. Owned by an
// object kept across scenes, so it lives exactly as long as the run's world.
void InstallPresentation(engine::Engine& engine, const RunnerOptions& options);

}  // namespace app
