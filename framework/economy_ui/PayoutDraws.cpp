/*
 * Chooses the results of payout draws and keeps the per-context statistics that later draws depend
 * on. Load has to run first: it pairs the specifications with their stored entries and fills
 * lookup maps with pointers into the settings. DrawPayout rolls a number of slots; a slot goes to
 * DrawScripted first, and to DrawRegular when no script produced a result. Both end in MakeResult,
 * which rolls the amount and advances the entry, so the results of one slot already shift the
 * scripts and target value of the next. The records are written back once per DrawPayout call.
 */
#include "framework/economy_ui/PayoutDraws.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/content/WrappingInt.h"
#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/IGameModManager.h"
#include "framework/economy_ui/EconomyRecords.h"

namespace norvo {
namespace {

// A uniform draw from [0, count) of the engine's generator; below 2^31 it is the engine's integer
// range itself, so the pick matches a list of that many copies.
std::int64_t UniformBelow(std::int64_t count) {
    // The count must be positive; the callers test for an empty list, an empty deck or a zero
    // total first.
    if (count <= std::numeric_limits<int>::max()) {
        return engine::Random::Range(0, static_cast<int>(count));
    }
    engine::RandomGenerator& generator = engine::Random::Generator();
    const auto span = static_cast<std::uint64_t>(count);
    // The limit is a multiple of span, and words at or above it are redrawn so that remainders
    // stay equally likely. With 4-bit words and a span of 6 the limit would be 12: without the
    // redraw, 0 to 3 would come up from three words each, 4 and 5 from two.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t word = 0;
    do {
        word = (std::uint64_t{generator.NextUInt()} << 32) | generator.NextUInt();
    } while (word >= limit);
    return static_cast<std::int64_t>(word % span);
}

// Range excludes its upper bound, so the added 1 makes maxAmount reachable: 1 to 3 becomes
// Range(1, 4).
int AmountOf(const PayoutContentItem& item) {
    return engine::Random::Range(item.minAmount, WrappingInt::Add(item.maxAmount, 1));
}

}  // namespace

// The lookup maps store addresses of the settings' items and specifications, not copies. The
// settings must therefore outlive this object, and replacing their lists calls for another Load.
void PayoutDraws::Load(const IGameEconomicsSettings& settings) {
    const std::vector<PayoutSpecification>& specs = settings.GetAllPayoutSpecs();
    std::optional<DrawRecords> stored = EconomyRecordStore::Load<DrawRecords>();
    const bool firstStart = !stored.has_value();
    payoutDrawRecords = firstStart ? DrawRecords() : std::move(*stored);
    bool added = false;
    for (const PayoutSpecification& spec : specs) {
        // Find also sees entries added earlier in this loop, so two specifications with the same
        // context share one entry. Entries whose specification is gone stay in the records.
        if (payoutDrawRecords.Find(spec.payoutContext) == nullptr) {
            DrawEntry entry;
            entry.payoutContext = spec.payoutContext;
            payoutDrawRecords.Add(std::move(entry));
            added = true;
        }
    }
    // Nothing is written when the stored records already cover the specifications.
    if (firstStart || added) {
        EconomyRecordStore::Store(payoutDrawRecords);
    }
    // Clearing matters on a repeated Load, because emplace would otherwise keep the old pointers.
    // For the same reason the first of two items with one name or id wins.
    payoutContentItemNameCache.clear();
    payoutContentItemIDCache.clear();
    for (const PayoutContentItem& item : settings.GetPayoutContentItems()) {
        payoutContentItemNameCache.emplace(item.itemName, &item);
        payoutContentItemIDCache.emplace(item.itemID, &item);
    }
    payoutSpecContextCache.clear();
    for (const PayoutSpecification& spec : specs) {
        payoutSpecContextCache.emplace(spec.payoutContext, &spec);
    }
}

const PayoutContentItem* PayoutDraws::GetPayoutContentItemByID(int id) const {
    const auto it = payoutContentItemIDCache.find(id);
    return it != payoutContentItemIDCache.end() ? it->second : nullptr;
}

const PayoutContentItem* PayoutDraws::GetPayoutContentItemByName(std::string_view name) const {
    const auto it = payoutContentItemNameCache.find(name);
    return it != payoutContentItemNameCache.end() ? it->second : nullptr;
}

const PayoutSpecification* PayoutDraws::GetPayoutSpecification(std::string_view context) const {
    const auto it = payoutSpecContextCache.find(context);
    return it != payoutSpecContextCache.end() ? it->second : nullptr;
}

std::vector<PayoutResult> PayoutDraws::DrawPayout(std::string_view payoutContext) {
    std::vector<PayoutResult> results;
    if (const PayoutSpecification* spec = GetPayoutSpecification(payoutContext)) {
        const int slots =
            engine::Random::Range(spec->minItemsPerDraw, WrappingInt::Add(spec->maxItemsPerDraw, 1));
        // The pointer stays valid through the loop, because drawing changes entries but adds none.
        DrawEntry* entry = payoutDrawRecords.Find(payoutContext);
        for (int slot = 0; entry != nullptr && slot < slots; ++slot) {
            if (!DrawScripted(*spec, *entry, results)) {
                DrawRegular(*spec, *entry, results);
            }
        }
    }
    // This runs for an unknown context too, so a call always rewrites the stored records.
    EconomyRecordStore::Store(payoutDrawRecords);
    return results;
}

// MakeResult advances nthDraw while the loop is running, so consecutive scripts can fire in a
// single slot. Listed as 1, 2 they both fire at once; listed as 2, 1 only the first result fires,
// and the other waits for the next slot. A script naming no payout item leaves nthDraw alone and
// lets the regular draw take over.
bool PayoutDraws::DrawScripted(const PayoutSpecification& spec, DrawEntry& entry,
                               std::vector<PayoutResult>& results) {
    bool scripted = false;
    for (const ScriptedPayoutResult& script : spec.scriptedPayouts) {
        if (script.nthDraw == entry.nthDraw && MakeResult(script.payoutName, entry, results)) {
            scripted = true;
        }
    }
    return scripted;
}

void PayoutDraws::DrawRegular(const PayoutSpecification& spec, DrawEntry& entry,
                              std::vector<PayoutResult>& results) {
    const std::vector<std::string>& included = spec.includedPayoutItems;
    switch (spec.drawMode) {
        case PayoutDrawMode::FullRandom:
            // Weights play no part in this mode; a name listed twice is twice as likely.
            if (!included.empty()) {
                MakeResult(included[static_cast<std::size_t>(
                               UniformBelow(static_cast<std::int64_t>(included.size())))],
                           entry, results);
            }
            return;
        case PayoutDrawMode::FixedOdds: {
            // The deck is refilled by the draw that finds it empty, not by the one that takes its
            // last name. Changed weights therefore take effect at the next refill.
            if (entry.deck.empty()) {
                for (int copy = 0; copy < spec.drawModeValue; ++copy) {
                    for (const std::string& name : included) {
                        const PayoutContentItem* item = GetPayoutContentItemByName(name);
                        // With weights A 1 and B 3 and a drawModeValue of 2 the deck becomes A B B
                        // B A B B B. A negative weight or a name without a payout item adds no
                        // copies.
                        entry.deck.insert(entry.deck.end(), item != nullptr ? std::max(item->weight, 0) : 0,
                                          name);
                    }
                }
            }
            if (entry.deck.empty()) {
                return;
            }
            const auto position =
                static_cast<std::size_t>(UniformBelow(static_cast<std::int64_t>(entry.deck.size())));
            // The name is copied because the erase below overwrites or destroys the string at this
            // position. It leaves the deck even if MakeResult then finds no item for it.
            const std::string name = entry.deck[position];
            entry.deck.erase(entry.deck.begin() + static_cast<std::ptrdiff_t>(position));
            MakeResult(name, entry, results);
            return;
        }
        case PayoutDrawMode::TargetedValue: {
            const std::vector<Candidate> candidates = TargetedCandidates(spec, entry);
            std::int64_t total = 0;
            for (const Candidate& candidate : candidates) {
                total += candidate.weight;
            }
            // The farthest candidate has weight 0, so a lone candidate gives a total of 0 and is
            // taken directly. With two or more, the closest has a weight of at least 1.
            if (total > 0) {
                MakeResult(PickByCumulativeWeight(candidates, UniformBelow(total)), entry, results);
            } else if (candidates.size() == 1) {
                MakeResult(candidates.front().name, entry, results);
            }
            return;
        }
    }
}

std::vector<PayoutDraws::Candidate> PayoutDraws::TargetedCandidates(const PayoutSpecification& spec,
                                                                    const DrawEntry& entry) const {
    const int target = spec.drawModeValue;
    // The wanted value makes up for the average so far, scaled by the number of results. With a
    // target of 100 and one result worth 150 it is 100 + 1 * (100 - 150) = 50.
    const int desired = WrappingInt::Add(
        target,
        WrappingInt::Multiply(entry.totalDrawCount, WrappingInt::Subtract(target, entry.GetAverageValue())));
    std::vector<PayoutValueDistanceEntry> distances;
    for (const std::string& name : spec.includedPayoutItems) {
        const PayoutContentItem* item = GetPayoutContentItemByName(name);
        if (item == nullptr) {
            engine::Log::Error("[ECONOMY] The payout \"" + spec.payoutContext + "\" names \"" + name +
                               "\", which is no payout item; it is skipped");
            continue;
        }
        // Widening to long long keeps the subtraction of two ints from overflowing.
        distances.push_back({std::llabs(static_cast<long long>(item->GetExpectedValue()) - desired), name});
    }
    // Farthest first, so that a higher index means a closer item and gets a larger weight. Items
    // at equal distance keep the specification's order, and the later one weighs more.
    std::stable_sort(distances.begin(), distances.end(),
                     [](const auto& a, const auto& b) { return a.distance > b.distance; });
    std::vector<Candidate> candidates;
    if (distances.empty()) {
        return candidates;
    }
    const long long closest = distances.back().distance;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const double fourth = std::pow(static_cast<double>(i), 4.0);
        // The weight starts as the index to the fourth power, passed through float. Above 2^24
        // that rounds: index 65 gives 17850624 instead of 17850625.
        const auto copies = static_cast<std::int64_t>(std::ceil(static_cast<float>(fourth)));
        // The excess over the closest distance divides the weight, and the minimum of 1 avoids a
        // division by zero for the closest item itself. For distances 200, 60 and 10 the weights
        // are 0, 1 / 50 = 0 and 16 / 1 = 16.
        const long long divisor = std::max(distances[i].distance - closest, 1LL);
        candidates.push_back({distances[i].payoutContext, copies / divisor});
    }
    return candidates;
}

// Walks the list as if each name were repeated by its weight. With weights 0, 1 and 16, pick 0
// lands on the second candidate and picks 1 to 16 on the third; weight 0 is passed over. The list
// must not be empty, and the returned reference lives only as long as it does.
const std::string& PayoutDraws::PickByCumulativeWeight(const std::vector<Candidate>& candidates,
                                                       std::int64_t pick) {
    for (const Candidate& candidate : candidates) {
        if (pick < candidate.weight) {
            return candidate.name;
        }
        pick -= candidate.weight;
    }
    return candidates.back().name;
}

bool PayoutDraws::MakeResult(std::string_view name, DrawEntry& entry, std::vector<PayoutResult>& results) {
    const PayoutContentItem* item = GetPayoutContentItemByName(name);
    // Failing before the entry is touched keeps the counters in step with the results handed out.
    if (item == nullptr) {
        engine::Log::Error("[ECONOMY] The payout \"" + entry.payoutContext + "\" draws \"" +
                           std::string(name) + "\", which is no payout item; it is skipped");
        return false;
    }
    const int amount = AmountOf(*item);
    results.emplace_back(item->rewardID, amount, item->itemName);
    entry.totalDrawCount = WrappingInt::Add(entry.totalDrawCount, 1);
    // Adds the value actually rolled, whereas TargetedCandidates compares items by their expected
    // value.
    entry.totalDrawValue =
        WrappingInt::Add(entry.totalDrawValue, WrappingInt::Multiply(item->unitValue, amount));
    entry.nthDraw = WrappingInt::Add(entry.nthDraw, 1);
    return true;
}

void PayoutDraws::PrintEntry(const DrawEntry& entry) const {
    engine::Log::Info("============= ENTRY ============");
    engine::Log::Info("Name = " + entry.payoutContext);
    engine::Log::Info("DeckCount = " + std::to_string(entry.deck.size()));
    // nthDraw is the number of the coming result, so one less is the number of the last one, or 0
    // for a new entry.
    engine::Log::Info("Nth Draw = " + std::to_string(WrappingInt::Subtract(entry.nthDraw, 1)));
    engine::Log::Info("Count = " + std::to_string(entry.totalDrawCount));
    engine::Log::Info("Value = " + std::to_string(entry.totalDrawValue));
    engine::Log::Info("Avrg = " + std::to_string(entry.GetAverageValue()));
}

void PayoutDraws::PrintDrawEntries(std::string_view specContext) const {
    if (const DrawEntry* entry = payoutDrawRecords.Find(specContext)) {
        PrintEntry(*entry);
        engine::Log::Info("==============  END  ===========");
    }
}

void PayoutDraws::PrintResults(const std::vector<PayoutResult>& result, std::string_view specContext,
                               const IGameModManager* gameMods) const {
    const DrawEntry* entry = payoutDrawRecords.Find(specContext);
    if (entry == nullptr) {
        return;
    }
    PrintEntry(*entry);
    engine::Log::Info("============= DRAWS ============");
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Without a game-mod module, or for an unknown reward id, the line simply ends after the
        // amount.
        const RewardContentItem* reward =
            gameMods != nullptr ? gameMods->GetRewardItem(result[i].rewardID) : nullptr;
        engine::Log::Info(std::to_string(i + 1) + ". Draw: " + result[i].payoutName +
                          std::to_string(result[i].amount) +
                          (reward != nullptr ? reward->itemName : std::string()));
    }
    engine::Log::Info("==============  END  ===========");
}

}  // namespace norvo
