#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

// One save that writes 1000 changed keys in one transaction.
void SaveOf1000Keys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quendle_prefs_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::Preferences prefs(std::filesystem::path(pattern) / "preferences.db");
        std::string value(64, 'v');
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int i = 0; i < 1000; ++i) {
                prefs.SetString("key" + std::to_string(i), value + std::to_string(round));
            }
            benchmark::DoNotOptimize(prefs.Save());
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(SaveOf1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
