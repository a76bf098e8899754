#pragma once

#include "app/HeadlessRunner.h"
#include "app/RunnerOptions.h"

namespace app {

// What a run of the quendle executable puts into its engine: the presentation (widgets, window,
// screenshot), the game through its installer and, with --autoplay, the player that plays itself.
HeadlessRunner::Installer GameRunInstaller(const RunnerOptions& options);

}  // namespace app
