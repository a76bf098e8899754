#include "app/GameRun.h"

#include "app/Autoplayer.h"
#include "app/Presentation.h"
#include "engine/services/EngineServices.h"
#include "game/startup/GameInstaller.h"

namespace app {

HeadlessRunner::Installer GameRunInstaller(const RunnerOptions& options) {
    return [options](engine::Engine& engine, engine::EngineServices& services) {
        InstallPresentation(engine, options);
        quendle::GameInstaller::Install(engine, services);
        if (options.autoplay) {
            // A script plays the menu itself; without one the player presses play.
            Autoplayer::Install(engine, options.autoplayLevels, options.scriptFile.empty(),
                                options.autoplayErrands);
        }
    };
}

}  // namespace app
