// A value-targeted payout draw over 100 included items: the candidate list of copies would hold
// about two billion names; the cumulative pick keeps one weight per item.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "framework/core/GameEconomicsSettings.h"
#include "framework/economy_ui/PayoutDraws.h"

namespace {

// Equal values give equal distances, so no weight is divided down and the total is the sum of the
// fourth powers: 15333 for 10 items.
norvo::GameEconomicsSettings TargetedSettings(int itemCount) {
    norvo::GameEconomicsSettings settings;
    std::vector<norvo::PayoutContentItem> items;
    norvo::PayoutSpecification spec;
    spec.payoutContext = "Targeted";
    spec.minItemsPerDraw = 1;
    spec.maxItemsPerDraw = 1;
    spec.drawMode = norvo::PayoutDrawMode::TargetedValue;
    spec.drawModeValue = 500;
    for (int i = 0; i < itemCount; ++i) {
        norvo::PayoutContentItem item;
        item.itemName = "Item " + std::to_string(i);
        item.itemID = i;
        item.minAmount = 1;
        item.maxAmount = 1;
        item.unitValue = 500;  // every item as close as the closest: the largest weights
        items.push_back(item);
        spec.includedPayoutItems.push_back(item.itemName);
    }
    settings.SetPayoutContentItems(std::move(items));
    settings.SetAllPayoutSpecs({spec});
    return settings;
}

// On Linux ru_maxrss is in kilobytes. It is the peak of the whole process and does not fall, so a
// later run also shows what an earlier one reached.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_TargetedValueDraw(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Preferences preferences;
    // Set before Load, since loading and drawing go through the record store; the timed call
    // includes that write.
    engine::Preferences::SetCurrent(&preferences);
    // Declared before draws, which keeps pointers into it.
    const norvo::GameEconomicsSettings settings = TargetedSettings(static_cast<int>(state.range(0)));
    norvo::PayoutDraws draws;
    draws.Load(settings);
    // The fixed seed repeats the same sequence of picks in each run.
    engine::Random::InitState(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(draws.DrawPayout("Targeted"));
    }
    state.counters["peak_rss_kb"] = static_cast<double>(PeakResidentKilobytes());
    // Detached before the local preferences object is destroyed.
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_TargetedValueDraw)->Arg(10)->Arg(100);

}  // namespace
