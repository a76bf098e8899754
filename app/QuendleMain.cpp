/*
 * Settles a bad command line or a help request before anything starts, falls back to headless when
 * no window can open, then gives the run to HeadlessRunner, windowed or not.
 */
#include "app/QuendleMain.h"

#include <cstdio>

#include "app/GameRun.h"
#include "app/GameSettings.h"
#include "app/HeadlessRunner.h"
#include "app/Presentation.h"
#include "app/RunnerOptions.h"

namespace app {

int QuendleMain(const std::vector<std::string>& arguments) {
    RunnerOptionsResult parsed = ParseRunnerOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quendle: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (!parsed.options.headless && !CanOpenWindow()) {
        std::fputs("quendle: no display to open a window on; running headless\n", stderr);
        parsed.options.headless = true;
    }
    // Copied after the fallback above and before the move below, so the installer sees the final
    // headless value and not a moved-from object.
    const RunnerOptions options = parsed.options;
    HeadlessRunner runner(std::move(parsed.options), GameRunInstaller(options), GameSettings());
    return runner.Run();
}

}  // namespace app
