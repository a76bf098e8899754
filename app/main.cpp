#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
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
    // The game's scenes join here once they exist; until then the run has an empty scene.
    app::HeadlessRunner runner(std::move(parsed.options), {});
    return runner.Run();
}
