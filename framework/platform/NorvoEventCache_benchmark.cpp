// Analytics events tracked while offline, each frame storing what its ten events left, up to the
// cache's bound: with the storing gathered per frame the time per event stays about flat as the
// pending list grows (the whole run linear), where a rewrite of the list per event made it grow
// with the list.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/platform/NorvoEventCache.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/Waits.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace {

constexpr int EventsPerFrame = 10;

void TrackOffline(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const auto events = static_cast<int>(state.range(0));
    platform_clients::PlatformConsole console;
    platform_clients::RealWaits waits;
    // Never initialised: no worker sends, as with no network.
    norvo::NorvoPlatformClient client({}, console, waits);
    engine::Preferences store;
    engine::Preferences::SetCurrent(&store);
    std::vector<std::function<void()>> frame;
    for (auto _ : state) {
        auto cache = std::make_shared<norvo::NorvoEventCache>(
            client, [&frame](std::function<void()> action) { frame.push_back(std::move(action)); });
        for (int i = 0; i < events; ++i) {
            cache->Track("offline", {{"index", std::to_string(i)}});
            if (i % EventsPerFrame == EventsPerFrame - 1) {
                for (const auto& action : frame) {
                    action();
                }
                frame.clear();
            }
        }
        state.PauseTiming();
        frame.clear();
        store.DeleteAll();
        state.ResumeTiming();
    }
    state.SetComplexityN(events);
    state.counters["per_event"] =
        benchmark::Counter(static_cast<double>(events),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Preferences::SetCurrent(nullptr);
}

}  // namespace

BENCHMARK(TrackOffline)
    ->RangeMultiplier(2)
    ->Range(125, static_cast<int>(norvo::NorvoEventCache::MaxPendingEvents))
    ->Complexity();
