#include <cstdio>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/HeadlessRunner.h"
#include "app/Presentation.h"
#include "app/RunnerOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    app::RunnerOptionsResult parsed = app::ParseRunnerOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quendle: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (!parsed.options.headless && !app::CanOpenWindow()) {
        std::fputs("quendle: no display to open a window on; running headless\n", stderr);
        parsed.options.headless = true;
    }
    const app::RunnerOptions options = parsed.options;
    app::HeadlessRunner runner(std::move(parsed.options), app::GameRunInstaller(options));
    return runner.Run();
}
