/*
 * Times setting 1000 string keys together with the save that commits them to a database file in a
 * temporary folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/testing/TempFolder.h"

namespace {

// One save that writes 1000 changed keys in one transaction.
void SaveOf1000Keys(benchmark::State& state) {
    const engine::TempFolder folder("prefs-benchmark");
    engine::Preferences prefs(folder / "preferences.db");
    std::string value(64, 'v');
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 1000; ++i) {
            // The round number makes every text differ from the one stored in the round before.
            prefs.SetString("key" + std::to_string(i), value + std::to_string(round));
        }
        benchmark::DoNotOptimize(prefs.Save());
    }
}
BENCHMARK(SaveOf1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
