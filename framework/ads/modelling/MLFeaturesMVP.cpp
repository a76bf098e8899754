/*
 * Computes the player's features and ad-churn figures from the module's records, the login reply's
 * configuration and the tracked purchases. Without a host or module the collections read as empty,
 * and a record without the needed detail mostly counts as nothing. While an Evaluation lives,
 * Remembered keeps the first result of the shared reads and hands it to later ones; outside one,
 * each call computes afresh. That shared state is a plain static without a lock, so evaluations
 * and reads belong on one thread. GetFeatureValue leads from a key to its method.
 */
#include "framework/ads/modelling/MLFeaturesMVP.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/time/DeviceClock.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {
namespace {

// Milliseconds. Two days still fit in 32 bits with much room, but 25 days, 2,160,000,000, would
// pass the limit of 2,147,483,647.
constexpr std::int32_t Hour = 3'600'000;
constexpr std::int32_t Day = 86'400'000;
constexpr std::int32_t TwoDays = 172'800'000;
// An ad triggered at 100,000 has its return looked for from 102,000 on, with ReturnWindow as the
// span given to ActiveIn.
constexpr std::int64_t ReturnDelay = 2'000;
constexpr std::int32_t ReturnWindow = 600'000;

using Entries = std::vector<const CollectionEntry*>;

// The results an open evaluation shares, each filled by its first read.
struct SharedReads {
    // Optionals tell a result that was computed as 0 or as an empty list from one that was not
    // read yet.
    std::optional<HadrelClient::MLConfig> configuration;
    std::optional<std::int64_t> installed;
    std::optional<float> levelDuration;
    std::optional<float> levelsReached;
    // The levels in each state, by the state's number.
    std::optional<std::array<int, 6>> levelsInState;
    std::map<std::pair<std::int32_t, std::int32_t>, std::optional<Entries>> windows;
    std::optional<int> interstitialsTriggered;
    std::optional<int> rewardedTriggered;
    std::optional<Entries> interstitialsExited;
    std::optional<Entries> rewardedExited;
    std::optional<int> interstitialsReturned;
    std::optional<int> rewardedReturned;
};

// A null pointer means that no evaluation is open; the Evaluation object sets and clears it.
std::unique_ptr<SharedReads>& Shared() {
    static std::unique_ptr<SharedReads> shared;
    return shared;
}

// The open evaluation's slot of that result, or null outside one.
template <class T>
std::optional<T>* Slot(std::optional<T> SharedReads::*member) {
    SharedReads* shared = Shared().get();
    return shared != nullptr ? &(shared->*member) : nullptr;
}

// The computed value, or the one the slot's first read computed.
template <class T, class Compute>
T Remembered(std::optional<T>* memo, Compute compute) {
    // Without a slot nothing is kept, so the value follows the records at each call.
    if (memo == nullptr) {
        return compute();
    }
    // The computation may fill other slots on its way, as a time window does with the installation
    // time. The memo pointer stays good, because the slots are members and a std::map does not
    // move its elements.
    if (!*memo) {
        *memo = compute();
    }
    // Returned as a copy, so a caller cannot change what later reads get.
    return **memo;
}

// One static empty collection, so the functions below can return a reference in either case and
// their callers need no null check.
const MLDataCollection& NoRecords() {
    static const MLDataCollection none;
    return none;
}

const IMachineLearningManager* Module() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->MLManager() : nullptr;
}

const MLDataCollection& Levels() {
    const IMachineLearningManager* ml = Module();
    return ml != nullptr ? ml->LevelCollectionContainer() : NoRecords();
}
const MLDataCollection& Sessions() {
    const IMachineLearningManager* ml = Module();
    return ml != nullptr ? ml->SessionCollectionContainer() : NoRecords();
}
const MLDataCollection& Interstitials() {
    const IMachineLearningManager* ml = Module();
    return ml != nullptr ? ml->InterstitialAdCollectionContainer() : NoRecords();
}
const MLDataCollection& Rewarded() {
    const IMachineLearningManager* ml = Module();
    return ml != nullptr ? ml->RewardedAdCollectionContainer() : NoRecords();
}
const MLDataCollection& Banners() {
    const IMachineLearningManager* ml = Module();
    return ml != nullptr ? ml->BannerAdCollectionContainer() : NoRecords();
}

std::int64_t DeviceNow() {
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

// A record without a level detail reads as NotStarted and so stays out of the attempted levels.
LevelState StateOf(const CollectionEntry& entry) {
    const LevelDetail* level = entry.GetDetail<LevelDetail>();
    return level != nullptr ? level->LevelState() : LevelState::NotStarted;
}

// Takes a plain function pointer, so the lambda passed in must capture nothing.
int CountLevels(bool (*counts)(LevelState)) {
    int count = 0;
    for (const auto& entry : Levels().Entries()) {
        count += counts(StateOf(*entry)) ? 1 : 0;
    }
    return count;
}

int CountInState(LevelState state) {
    // Outside an evaluation the tally of all states would be thrown away, so just the wanted one
    // is counted.
    if (Shared() == nullptr) {
        int count = 0;
        for (const auto& entry : Levels().Entries()) {
            count += StateOf(*entry) == state ? 1 : 0;
        }
        return count;
    }
    // One walk counts every state for the whole evaluation.
    const auto counts = Remembered(Slot(&SharedReads::levelsInState), [] {
        std::array<int, 6> inState{};
        for (const auto& entry : Levels().Entries()) {
            // The cast to an unsigned type turns a negative number into a huge one, so the single
            // test below covers both ends of the range.
            const auto index = static_cast<std::size_t>(StateOf(*entry));
            if (index < inState.size()) {
                ++inState[index];
            }
        }
        return inState;
    });
    const auto index = static_cast<std::size_t>(state);
    return index < counts.size() ? counts[index] : 0;
}

std::int64_t ActiveTime(const CollectionEntry& entry) {
    const TimeDetail* times = entry.GetDetail<TimeDetail>();
    return times != nullptr ? times->GetActiveDuration() : 0;
}

// A trigger time of 0 or less counts as not triggered, as does a record without an advertisement
// detail.
bool Triggered(const CollectionEntry& entry) {
    const AdvertisementDetail* ad = entry.GetDetail<AdvertisementDetail>();
    return ad != nullptr && ad->TriggeredAt() > 0;
}

int TriggeredCount(const MLDataCollection& records) {
    int count = 0;
    for (const auto& entry : records.Entries()) {
        count += Triggered(*entry) ? 1 : 0;
    }
    return count;
}

int InterstitialsTriggered() {
    return Remembered(Slot(&SharedReads::interstitialsTriggered),
                      [] { return TriggeredCount(Interstitials()); });
}
int RewardedTriggered() {
    return Remembered(Slot(&SharedReads::rewardedTriggered), [] { return TriggeredCount(Rewarded()); });
}

Entries Exited(const MLDataCollection& records) {
    Entries exited;
    for (const auto& entry : records.Entries()) {
        // Triggered has already shown that the detail exists, so it is used here without a null
        // check. An ad that was triggered but has no dismissal time counts as one the player left
        // on.
        if (Triggered(*entry) && entry->GetDetail<AdvertisementDetail>()->DismissedAt() <= 0) {
            // A borrowed pointer: it is good only while the collection keeps the record.
            exited.push_back(entry.get());
        }
    }
    return exited;
}

int ReturnedCount(const Entries& exited) {
    if (exited.empty()) {
        return 0;
    }
    // The sessions' times looked up once, not once for each ad.
    std::vector<const TimeDetail*> sessions;
    for (const auto& session : Sessions().Entries()) {
        if (const TimeDetail* times = session->GetDetail<TimeDetail>()) {
            sessions.push_back(times);
        }
    }
    int returned = 0;
    // Each ad adds at most 1, however many sessions match: with three ads left on and a matching
    // session for two of them, the result is 2.
    for (const CollectionEntry* ad : exited) {
        const std::int64_t from = ad->GetDetail<AdvertisementDetail>()->TriggeredAt() + ReturnDelay;
        returned +=
            std::any_of(sessions.begin(), sessions.end(),
                        [from](const TimeDetail* times) { return times->ActiveIn(from, ReturnWindow); })
                ? 1
                : 0;
    }
    return returned;
}

int InterstitialsReturned(const Entries& exited) {
    // The slot does not depend on the list passed in. Callers must pass the interstitial list here
    // and the rewarded one below, or a wrong count would be kept for the rest of the evaluation.
    return Remembered(Slot(&SharedReads::interstitialsReturned), [&exited] { return ReturnedCount(exited); });
}
int RewardedReturned(const Entries& exited) {
    return Remembered(Slot(&SharedReads::rewardedReturned), [&exited] { return ReturnedCount(exited); });
}

float Ratio(int part, int whole) {
    // 3 of 12 gives 0.25; the test keeps an empty whole from dividing by zero.
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

float NoReturn(int returned, int exited) {
    // Four exits with three returns give 0.25. No exits give 0 and not 1, so a player who never
    // left on an ad does not look like one who stayed away.
    return exited == 0 ? 0.0f : 1.0f - static_cast<float>(returned) / static_cast<float>(exited);
}

HadrelClient::ModelConfig ZeroModel() {
    HadrelClient::ModelConfig model;
    return model;
}

}  // namespace

HadrelClient::MLConfig MLFeaturesMVP::DefaultConfiguration() {
    HadrelClient::MLConfig config;
    config.__set_Hardcore(ZeroModel());
    config.__set_HighValue(ZeroModel());
    config.__set_SerialChurner(ZeroModel());
    config.__set_AdTolerator(ZeroModel());
    config.__set_ChurnReduction(ZeroModel());
    config.__set_avgLevelDurationAll(0);
    config.__set_avgSumLevelTimesAll(0);
    // A deviation of 0 makes ScoreUpto return 0 under this configuration.
    config.__set_stdDevLevelDuration(0);
    return config;
}

// Evaluations may be nested: the first one opens the shared results and inner ones join them.
MLFeaturesMVP::Evaluation::Evaluation() : _outermost(Shared() == nullptr) {
    if (_outermost) {
        Shared() = std::make_unique<SharedReads>();
    }
}

MLFeaturesMVP::Evaluation::~Evaluation() {
    // An inner evaluation leaves the results for the outer one. Until that ends, records added or
    // changed meanwhile do not show in slots already filled.
    if (_outermost) {
        Shared().reset();
    }
}

HadrelClient::MLConfig MLFeaturesMVP::MLConfiguration() {
    return Remembered(Slot(&SharedReads::configuration), [] { return ReadConfiguration(); });
}

HadrelClient::MLConfig MLFeaturesMVP::ReadConfiguration() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const NorvoPlatformClient* client = host != nullptr ? host->PlatformClient() : nullptr;
    const auto login = client != nullptr ? client->LoginResponse() : nullptr;
    // Each link is tested before the next is used: client, reply, configuration, then a map with
    // at least one entry. The last test also allows begin() to be read below.
    if (login == nullptr || !login->__isset.config || !login->config.__isset.mlConfig ||
        login->config.mlConfig.empty()) {
        return DefaultConfiguration();
    }
    // The reply's map is sorted by key; the order it travelled in says which entry came first.
    const auto order = client->MLConfigKeyOrder();
    // If the reply listed b before a, b's entry is used. Without an order, or when its first key
    // is not in the map, a's entry is used, the first by key.
    if (order != nullptr && !order->empty()) {
        const auto first = login->config.mlConfig.find(order->front());
        if (first != login->config.mlConfig.end()) {
            return first->second;
        }
    }
    return login->config.mlConfig.begin()->second;
}

std::int64_t MLFeaturesMVP::GetInstallationTime() {
    // Inside an evaluation the time is fixed by its first read, so all windows count from the same
    // moment even when it comes from the clock.
    return Remembered(Slot(&SharedReads::installed), [] {
        const auto& sessions = Sessions().Entries();
        if (!sessions.empty()) {
            // Only the oldest session is looked at; if it has no start time, the present moment
            // stands in.
            const TimeDetail* times = sessions.front()->GetDetail<TimeDetail>();
            if (times != nullptr && times->StartedAt() > 0) {
                return times->StartedAt();
            }
        }
        return DeviceNow();
    });
}

std::vector<const CollectionEntry*> MLFeaturesMVP::LevelEntriesWithinTimeFrame(std::int32_t from,
                                                                               std::int32_t to) {
    SharedReads* shared = Shared().get();
    // Looking up a new pair of bounds creates an empty slot, which Remembered then fills, so each
    // window is walked once per evaluation.
    return Remembered(shared != nullptr ? &shared->windows[{from, to}] : nullptr, [from, to] {
        const std::int64_t installed = GetInstallationTime();
        Entries within;
        for (const auto& entry : Levels().Entries()) {
            const TimeDetail* times = entry->GetDetail<TimeDetail>();
            if (times == nullptr) {
                continue;
            }
            const std::int64_t start = times->StartedAt();
            // The start is included and the end is not: a level begun exactly one hour after
            // installation falls in the second window and not also in the first. The sum is made
            // in 64 bits, because the installation time is one.
            if (start > 0 && start >= installed + from && start < installed + to) {
                within.push_back(entry.get());
            }
        }
        return within;
    });
}

int MLFeaturesMVP::AttemptedLevelsWithin(std::int32_t from, std::int32_t to) {
    // Attempts are chosen by their start time alone, whatever their outcome.
    return static_cast<int>(LevelEntriesWithinTimeFrame(from, to).size());
}

int MLFeaturesMVP::CompletedLevelsWithin(std::int32_t from, std::int32_t to) {
    int count = 0;
    for (const CollectionEntry* entry : LevelEntriesWithinTimeFrame(from, to)) {
        // The window goes by the start, so a level begun at minute 59 and won at minute 61 counts
        // for the first hour.
        count += StateOf(*entry) == LevelState::Success ? 1 : 0;
    }
    return count;
}

float MLFeaturesMVP::PlaytimeWithin(std::int32_t from, std::int32_t to) {
    // Added as 64-bit integers and converted once, because a float holds whole numbers exactly
    // only up to 16,777,216, about 4.7 hours in milliseconds.
    std::int64_t total = 0;
    for (const CollectionEntry* entry : LevelEntriesWithinTimeFrame(from, to)) {
        total += ActiveTime(*entry);
    }
    return static_cast<float>(total);
}

float MLFeaturesMVP::RevenueUpto(const MLDataCollection& records) {
    float total = 0.0f;
    for (const auto& entry : records.Entries()) {
        const AdvertisementDetail* ad = entry->GetDetail<AdvertisementDetail>();
        // The price counts without a look at the trigger or dismissal times; a record without the
        // detail adds 0.
        total += ad != nullptr ? ad->Price() : 0.0f;
    }
    return total;
}

float MLFeaturesMVP::ScoreUpto() {
    const HadrelClient::MLConfig config = MLConfiguration();
    // Guards the division below.
    if (config.stdDevLevelDuration == 0) {
        return 0.0f;
    }
    // With 600,000 ms over 5 levels, an average of 90,000 and a deviation of 20,000, the score is
    // (120,000 - 90,000) / 20,000 = 1.5. LevelsReachedUpto is at least 1, so it can divide.
    const float score = (LevelDurationUpto() / LevelsReachedUpto() -
                         static_cast<float>(config.avgLevelDurationAllUsersPerLevel)) /
                        static_cast<float>(config.stdDevLevelDuration);
    // At 200,000 ms per level the same numbers would give 5.5, which is cut to 3.
    return std::clamp(score, -3.0f, 3.0f);
}

float MLFeaturesMVP::LevelsAttemptedUpto() {
    if (Shared() != nullptr) {
        // Every level not in the not-started state, whatever its state's number.
        const auto levels = static_cast<int>(Levels().Entries().size());
        // Ten records with one not started give 9, as the walk below would, but from the tally
        // that the other state counts share.
        return static_cast<float>(levels - CountInState(LevelState::NotStarted));
    }
    return static_cast<float>(CountLevels([](LevelState state) { return state != LevelState::NotStarted; }));
}
float MLFeaturesMVP::LevelsFailedUpto() {
    return static_cast<float>(CountInState(LevelState::Failed));
}
float MLFeaturesMVP::LevelsCompletedUpto() {
    return static_cast<float>(CountInState(LevelState::Success));
}
float MLFeaturesMVP::LevelsUnknownUpto() {
    return static_cast<float>(CountInState(LevelState::Unknown));
}
float MLFeaturesMVP::LevelsChurnedUpto() {
    return static_cast<float>(CountInState(LevelState::Churned));
}

float MLFeaturesMVP::LevelsReachedUpto() {
    return Remembered(Slot(&SharedReads::levelsReached), [] {
        // The distinct level numbers: sorted once, which is cheaper than a tree of them; levels
        // are mostly played in order, so they often come sorted already.
        std::vector<std::int32_t> reached;
        reached.reserve(Levels().Entries().size());
        for (const auto& entry : Levels().Entries()) {
            const LevelState state = StateOf(*entry);
            const IdentifierDetail* id = entry->GetDetail<IdentifierDetail>();
            // Unknown marks attempts closed by SanityFixFinishLevel; they count as attempted but
            // not as reached.
            if (state != LevelState::NotStarted && state != LevelState::Unknown && id != nullptr) {
                reached.push_back(static_cast<std::int32_t>(id->EntryID()));
            }
        }
        // std::unique drops only equal neighbours, so the numbers must be in order first: 2, 1, 2
        // becomes 1, 2, 2 and leaves two distinct levels.
        if (!std::is_sorted(reached.begin(), reached.end())) {
            std::sort(reached.begin(), reached.end());
        }
        const auto distinct =
            static_cast<std::size_t>(std::unique(reached.begin(), reached.end()) - reached.begin());
        // Never below 1, because the averages and the score divide by it.
        return static_cast<float>(std::max<std::size_t>(1, distinct));
    });
}

float MLFeaturesMVP::InterstitialCountUpto() {
    return static_cast<float>(InterstitialsTriggered());
}
float MLFeaturesMVP::RewardedCountUpto() {
    return static_cast<float>(RewardedTriggered());
}

float MLFeaturesMVP::LevelTimeDifferenceUpto() {
    const auto completed = static_cast<std::int32_t>(LevelsCompletedUpto());
    const std::int32_t average = MLConfiguration().avgLevelDurationAllUsersPerLevel;
    // The product wraps as 32-bit arithmetic does, without a signed overflow.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(completed) *
                                                   static_cast<std::uint32_t>(average));
    // Four completed levels at an average of 60,000 against 300,000 ms played give 60,000, more
    // time than the average. The played time includes failed and churned attempts, while the
    // product counts completed ones.
    return LevelDurationUpto() - static_cast<float>(product);
}

float MLFeaturesMVP::LevelDurationUpto() {
    return Remembered(Slot(&SharedReads::levelDuration), [] {
        std::int64_t total = 0;
        for (const auto& entry : Levels().Entries()) {
            // All attempts add their active time, whatever their state.
            total += ActiveTime(*entry);
        }
        return static_cast<float>(total);
    });
}

float MLFeaturesMVP::AvgLevelDurationUpto() {
    // Per distinct level and not per attempt: three tries of 20,000 ms at a single level give
    // 60,000.
    return LevelDurationUpto() / LevelsReachedUpto();
}

float MLFeaturesMVP::AvgDailyLevelsUpto() {
    const auto& sessions = Sessions().Entries();
    // Takes the first session that has a start time, so an unstarted one at the front is passed
    // over, unlike in GetInstallationTime.
    const auto first =
        std::find_if(sessions.begin(), sessions.end(), [](const std::shared_ptr<CollectionEntry>& entry) {
            const TimeDetail* times = entry->GetDetail<TimeDetail>();
            return times != nullptr && times->StartedAt() > 0;
        });
    if (first == sessions.end()) {
        // With no started session the result is the one that two days of play would give.
        return LevelsReachedUpto() * 0.5f;
    }
    // The difference is taken in 64-bit integers before the conversion, which keeps it exact.
    // Twelve levels over 2.5 days give 12 / 2 = 6; after 0.3 days the count rounds to 0 and is
    // raised to 1. A clock set back makes the days negative, which is raised to 1 too.
    const float days =
        static_cast<float>(DeviceNow() - (*first)->GetDetail<TimeDetail>()->StartedAt()) / 86'400'000.0f;
    // rint rounds in the default mode: to nearest, an exact half to the even neighbour.
    return LevelsReachedUpto() / std::max(1.0f, std::rint(days));
}

float MLFeaturesMVP::H1_Playtime() {
    // A level begun at minute 50 brings in its whole active time, even what was played after the
    // hour, so the sum can pass one hour and is capped. The two later windows are not.
    return std::clamp(PlaytimeWithin(0, Hour), 0.0f, static_cast<float>(Hour));
}
float MLFeaturesMVP::H1_24_Playtime() {
    return PlaytimeWithin(Hour, Day);
}
float MLFeaturesMVP::D1_Playtime() {
    // The second day after installation, from hour 24 up to hour 48.
    return PlaytimeWithin(Day, TwoDays);
}
// Counts attempts, so three tries at one level are three game plays.
float MLFeaturesMVP::H1_GamePlays() {
    return static_cast<float>(AttemptedLevelsWithin(0, Hour));
}
float MLFeaturesMVP::H1_24_GamePlays() {
    return static_cast<float>(AttemptedLevelsWithin(Hour, Day));
}
float MLFeaturesMVP::D1_GamePlays() {
    return static_cast<float>(AttemptedLevelsWithin(Day, TwoDays));
}
// Counts successful attempts, so a level won twice in the window counts twice.
float MLFeaturesMVP::H1_CompletedLevels() {
    return static_cast<float>(CompletedLevelsWithin(0, Hour));
}
float MLFeaturesMVP::H1_24_CompletedLevels() {
    return static_cast<float>(CompletedLevelsWithin(Hour, Day));
}
float MLFeaturesMVP::D1_CompletedLevels() {
    return static_cast<float>(CompletedLevelsWithin(Day, TwoDays));
}

float MLFeaturesMVP::BannerRevenueUpto() {
    return RevenueUpto(Banners());
}
float MLFeaturesMVP::InterstitialRevenueUpto() {
    return RevenueUpto(Interstitials());
}
float MLFeaturesMVP::RewardedRevenueUpto() {
    return RevenueUpto(Rewarded());
}

float MLFeaturesMVP::IAPRevenueUpto() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    // Each step may yield null, and the revenue is then 0.
    const TrackingData* record = tracking != nullptr ? tracking->Data() : nullptr;
    return record != nullptr ? static_cast<float>(record->IAPRevenue()) : 0.0f;
}

float MLFeaturesMVP::TotalRevenueUpto() {
    float total = BannerRevenueUpto();
    total += InterstitialRevenueUpto();
    total += RewardedRevenueUpto();
    total += IAPRevenueUpto();
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr) {
        // The event receives the address of this local, which lives until the call has returned.
        const std::vector<IntegrationEvents::CustomEventParameter> parameters{
            {"RevenueUpTo", NorvoExtensions::ToInvariantRoundTripString(total)}};
        // Sent at each read of the total, whether or not it differs from the last one. Callers
        // that want no event should read the four parts instead.
        events->IntegrationEvents().NewTrackingEvent("Total_Revenue_Changed", &parameters);
    }
    return total;
}

std::vector<const CollectionEntry*> MLFeaturesMVP::InterstitialAdsUserExittedOn() {
    return Remembered(Slot(&SharedReads::interstitialsExited), [] { return Exited(Interstitials()); });
}
std::vector<const CollectionEntry*> MLFeaturesMVP::RewardedAdsUserExittedOn() {
    return Remembered(Slot(&SharedReads::rewardedExited), [] { return Exited(Rewarded()); });
}

float MLFeaturesMVP::ProbabilityOfInterstitialAdChurn() {
    // The ads left on are a subset of the triggered ones, so the ratio lies between 0 and 1.
    return Ratio(static_cast<int>(InterstitialAdsUserExittedOn().size()), InterstitialsTriggered());
}

float MLFeaturesMVP::ProbabilityOfRewardedAdChurn() {
    return Ratio(static_cast<int>(RewardedAdsUserExittedOn().size()), RewardedTriggered());
}

float MLFeaturesMVP::ProbabilityOfAdChurn() {
    const int exited =
        static_cast<int>(InterstitialAdsUserExittedOn().size() + RewardedAdsUserExittedOn().size());
    // Both kinds are pooled: 1 of 10 interstitials and 3 of 5 rewarded ads give 4 / 15, about
    // 0.27, and not the mean of 0.1 and 0.6.
    return Ratio(exited, InterstitialsTriggered() + RewardedTriggered());
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn() {
    const auto exited = InterstitialAdsUserExittedOn();
    // The same list supplies the ads to match and the number to divide by, so the returns cannot
    // exceed the exits.
    return NoReturn(InterstitialsReturned(exited), static_cast<int>(exited.size()));
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn() {
    const auto exited = RewardedAdsUserExittedOn();
    return NoReturn(RewardedReturned(exited), static_cast<int>(exited.size()));
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterAdChurn() {
    const auto interstitials = InterstitialAdsUserExittedOn();
    const auto rewarded = RewardedAdsUserExittedOn();
    // Pooled as well: one return in two exits and two in two give 1 - 3 / 4 = 0.25. The two counts
    // share their slots with the separate figures above.
    return NoReturn(RewardedReturned(rewarded) + InterstitialsReturned(interstitials),
                    static_cast<int>(rewarded.size() + interstitials.size()));
}

float MLFeaturesMVP::GetFeatureValue(HardcodedFeatureKeys key) {
    using K = HardcodedFeatureKeys;
    // There is no default case, which lets a compiler warn about a key that is added without one
    // here.
    switch (key) {
        case K::ScoreUpto:
            return ScoreUpto();
        case K::LevelsAttemptedUpto:
            return LevelsAttemptedUpto();
        case K::LevelsFailedUpto:
            return LevelsFailedUpto();
        case K::LevelsCompletedUpto:
            return LevelsCompletedUpto();
        case K::LevelsUnknownUpto:
            return LevelsUnknownUpto();
        case K::LevelsChurnedUpto:
            return LevelsChurnedUpto();
        case K::LevelsReachedUpto:
            return LevelsReachedUpto();
        case K::InterstitialCountUpto:
            return InterstitialCountUpto();
        case K::RewardedCountUpto:
            return RewardedCountUpto();
        case K::LevelTimeDifferenceUpto:
            return LevelTimeDifferenceUpto();
        case K::LevelDurationUpto:
            return LevelDurationUpto();
        case K::AvgLevelDurationUpto:
            return AvgLevelDurationUpto();
        case K::AvgDailyLevelsUpto:
            return AvgDailyLevelsUpto();
        case K::H1_Playtime:
            return H1_Playtime();
        case K::H1_24_Playtime:
            return H1_24_Playtime();
        case K::D1_Playtime:
            return D1_Playtime();
        case K::H1_GamePlays:
            return H1_GamePlays();
        case K::H1_24_GamePlays:
            return H1_24_GamePlays();
        case K::D1_GamePlays:
            return D1_GamePlays();
        case K::H1_CompletedLevels:
            return H1_CompletedLevels();
        case K::H1_24_CompletedLevels:
            return H1_24_CompletedLevels();
        case K::D1_CompletedLevels:
            return D1_CompletedLevels();
        case K::BannerRevenueUpto:
            return BannerRevenueUpto();
        case K::InterstitialRevenueUpto:
            return InterstitialRevenueUpto();
        case K::RewardedRevenueUpto:
            return RewardedRevenueUpto();
        case K::IAPRevenueUpto:
            return IAPRevenueUpto();
        case K::TotalRevenueUpto:
            return TotalRevenueUpto();
        // Both keys read the same figure, and rewarded ads do not enter it; the same holds for the
        // next pair.
        case K::PadChurnMin:
        case K::PadChurnMax:
            return ProbabilityOfInterstitialAdChurn();
        case K::PadChurnNoReturnMin:
        case K::PadChurnNoReturnMax:
            return ProbabilityOfNotComingBackAfterInterstitialAdChurn();
    }
    // Reached by a number cast to the type that matches no key.
    return 0.0f;
}

}  // namespace norvo
