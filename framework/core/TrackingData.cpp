#include "framework/core/TrackingData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "device/platform_info/AppFacts.h"
#include "engine/ambient/Ambient.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/BoolText.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/NorvoVersion.h"
#include "framework/core/ServerTime.h"
#include "framework/core/StoredArithmetic.h"
#include "framework/core/StoredRecord.h"

namespace norvo {
namespace {

bool didSendFirstSessionEvent = false;

void Dispatch(GameEventType type, const GameEventData& payload) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (host != nullptr && host->GameEventManager() != nullptr) {
        host->GameEventManager()->DispatchGameEvent(type, payload);
    }
}

const IMachineLearningManager* ML() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->MLManager() : nullptr;
}

const MLDataCollection* Sessions() {
    const IMachineLearningManager* ml = ML();
    return ml != nullptr ? &ml->SessionCollectionContainer() : nullptr;
}

int SessionNumber() {
    const MLDataCollection* sessions = Sessions();
    return sessions != nullptr ? static_cast<int>(sessions->Entries().size()) : 0;
}

// The entry's id, times and durations, or nothing when it lacks either detail.
bool AppendTimes(const CollectionEntry& entry, GameEventData& payload, bool withAttempts,
                 const MLDataCollection& container, GameEventData& durations) {
    const auto* identifier = entry.GetDetail<IdentifierDetail>();
    const auto* time = entry.GetDetail<TimeDetail>();
    if (identifier == nullptr || time == nullptr) {
        return false;
    }
    payload.push_back(std::to_string(identifier->EntryID()));
    if (withAttempts) {
        int attempts = 0;
        for (const auto& other : container.Entries()) {
            const auto* id = other ? other->GetDetail<IdentifierDetail>() : nullptr;
            attempts += id != nullptr && id->EntryID() == identifier->EntryID() ? 1 : 0;
        }
        payload.push_back(std::to_string(attempts));
    }
    payload.push_back(std::to_string(time->StartedAt()));
    payload.push_back(std::to_string(time->FinishedAt()));
    durations = {std::to_string(time->GetOnlineDuration()), std::to_string(time->GetOfflineDuration()),
                 std::to_string(time->GetInactiveDuration()), std::to_string(time->GetTotalDuration())};
    return true;
}

std::string_view LevelStateName(LevelState state) {
    static constexpr std::array<std::string_view, 6> names{"NotStarted", "Running", "Success",
                                                           "Failed",     "Churned", "Unknown"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "Unknown";
}

std::int64_t DeviceNow() {
    return engine::DeviceClock::Current().UtcNowMilliseconds().value;
}

// From one stamp to a later one; a device clock set back in between makes it nothing, not less.
std::int64_t Span(std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(SubtractSaturated(to, from), 0);
}

// Spans of 2^31 s or more answer the int maximum.
int CappedSeconds(std::int64_t milliseconds) {
    constexpr std::int64_t cap = 2'147'483'648'000;
    if (milliseconds >= cap) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(milliseconds / 1000);
}

std::int64_t NewSessionID(std::int64_t now) {
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(now, std::int64_t{10'000}, &scaled)) {
        scaled = now > 0 ? std::numeric_limits<std::int64_t>::max() - 9'998
                         : std::numeric_limits<std::int64_t>::min();
    }
    return AddSaturated(scaled, static_cast<std::int64_t>(engine::Random::Range(0, 9'999)));
}

}  // namespace

void TrackingData::StoreDefaultData() {
    StoreDefaultRecord<TrackingData>();
}

void TrackingData::AddIAPRevenue(double revenue) {
    const double sum = _iapRevenue + revenue;
    if (!std::isfinite(sum)) {
        engine::Log::Error("AddIAPRevenue refused: " + std::to_string(revenue) +
                           " makes the revenue no number");
        return;
    }
    _iapRevenue = sum;
}

bool TrackingData::DidSendFirstSessionEvent() {
    return didSendFirstSessionEvent;
}

void TrackingData::ResetFirstSessionEvent() {
    didSendFirstSessionEvent = false;
}

namespace {

const engine::AmbientReset firstSessionReset{&TrackingData::ResetFirstSessionEvent};

}  // namespace

void TrackingData::ProcessAppPause() {
    if (!_visible) {
        engine::Log::Error("Consecutive App Pause Requested For Tracking Data");
        return;
    }
    PauseAt(SessionNow());
}

void TrackingData::PauseAt(std::int64_t now) {
    _visible = false;
    _lastFocusLostTime = now;
    _sessionLength = AddSaturated(_sessionLength, Span(_lastFocusGainedTime, now));
    const int sessionNumber = SessionNumber();
    Dispatch(GameEventType::OnSessionPause,
             {std::string(NorvoSDKVersion), std::to_string(_sessionID), std::to_string(_lastFocusLostTime),
              std::to_string(_sessionLength), std::to_string(sessionNumber)});
    DispatchSessionStateUpdate(sessionNumber);
}

void TrackingData::ProcessAppContinue() {
    if (_visible) {
        if (didSendFirstSessionEvent) {
            engine::Log::Error("Consecutive App Continue Requested For Tracking Data");
            return;
        }
        // Only this run's first continue can find it visible without a continue of this run: the
        // run that stored it ended without its pause. The time it was closed is no play.
        engine::Log::Info(
            "[TRACK] The tracking record was left open by an earlier run; it is paused at "
            "that run's last known time");
        PauseAt(std::max(_lastFocusGainedTime, _lastSeenTime));
    }
    const std::int64_t now = SessionNow();
    _lastFocusGainedTime = now;
    _lastSeenTime = now;
    _visible = true;
    if (_sessionStartTime == -1 ||
        Span(_lastFocusLostTime, now) > MAX_PAUSE_IN_MILLISECONDS_TO_RENEW_SESSION) {
        StartNewSession();
    } else {
        const int sessionNumber = SessionNumber();
        Dispatch(GameEventType::OnSessionContinue,
                 {std::string(NorvoSDKVersion), std::to_string(_sessionID),
                  std::to_string(_lastFocusGainedTime), std::to_string(_sessionLength),
                  BoolText(!didSendFirstSessionEvent), std::to_string(sessionNumber)});
        DispatchSessionStateUpdate(sessionNumber);
    }
    didSendFirstSessionEvent = true;
}

void TrackingData::MarkSeen() {
    if (_visible) {
        _lastSeenTime = SessionNow();
    }
}

void TrackingData::StartNewSession() {
    _interstitialCountForCurrentSession = 0;
    _sessionEndTime = _lastFocusLostTime;
    _sessionCountAllTime = AddSaturated(_sessionCountAllTime, 1);

    const NorvoGameManager* host = NorvoGameManager::Instance();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    if (auto adStore = data != nullptr ? data->GetAdData() : nullptr; adStore && adStore->Data() != nullptr) {
        adStore->Data()->ResetPrices();
        adStore->SaveData();
    }

    if (_sessionCountAllTime > 1) {
        const int sessionNumber = SessionNumber();
        Dispatch(GameEventType::OnSessionEnd,
                 {std::string(NorvoSDKVersion), std::to_string(_sessionID), std::to_string(_sessionEndTime),
                  std::to_string(_sessionLength), std::to_string(sessionNumber)});
        DispatchSessionStateUpdate(sessionNumber);
    }

    // The new session takes the offset in force now. The last interstitial's stamp is read against
    // the new clock, so it keeps its instant; the ended session's own stamps went out on its clock.
    const std::int64_t offset = SubtractSaturated(DeviceNow(), ServerTimeMilliseconds());
    if (_lastInterstitialImpressionTime > 0) {
        _lastInterstitialImpressionTime =
            SubtractSaturated(AddSaturated(_lastInterstitialImpressionTime, _clockOffset), offset);
    }
    _clockOffset = offset;
    const std::int64_t now = SessionNow();
    _lastFocusGainedTime = now;
    _lastSeenTime = now;
    _sessionLength = 0;
    _sessionStartTime = now;
    _sessionID = NewSessionID(now);

    const int sessionNumber = SessionNumber();
    Dispatch(GameEventType::OnSessionStart,
             {std::string(NorvoSDKVersion), std::to_string(_sessionID), std::to_string(_sessionStartTime),
              BoolText(!didSendFirstSessionEvent), std::to_string(sessionNumber)});
    DispatchSessionStateUpdate(sessionNumber);

    if (_sessionCountAllTime <= 1) {
        Dispatch(GameEventType::SignUp, {device::ApplicationVersion(), device::DeviceModel()});
    }
}

void TrackingData::DispatchSessionStateUpdate(int sessionNumber) const {
    const MLDataCollection* sessions = Sessions();
    const CollectionEntry* last = sessions != nullptr ? sessions->LastEntry() : nullptr;
    GameEventData payload;
    GameEventData durations;
    if (last == nullptr || !AppendTimes(*last, payload, false, *sessions, durations)) {
        engine::Log::Info("[ML] Session Update Last Entry Does Not Exist");
        return;
    }
    payload.insert(payload.end(), durations.begin(), durations.end());
    payload.push_back(std::to_string(sessionNumber));
    Dispatch(GameEventType::OnSessionStateUpdate, payload);
}

void TrackingData::DispatchLevelStateUpdate() const {
    const IMachineLearningManager* ml = ML();
    const MLDataCollection* levels = ml != nullptr ? &ml->LevelCollectionContainer() : nullptr;
    const CollectionEntry* last = levels != nullptr ? levels->LastEntry() : nullptr;
    GameEventData payload;
    GameEventData durations;
    if (last == nullptr || !AppendTimes(*last, payload, true, *levels, durations)) {
        engine::Log::Info("[ML] Level Update Last Entry Does Not Exist");
        return;
    }
    const auto* level = last->GetDetail<LevelDetail>();
    payload.emplace_back(LevelStateName(level != nullptr ? level->LevelState() : LevelState::Unknown));
    payload.insert(payload.end(), durations.begin(), durations.end());
    Dispatch(GameEventType::OnLevelStateUpdate, payload);
}

void TrackingData::ProcessInterstitialShow() {
    _lastInterstitialImpressionTime = SessionNow();
    _interstitialCountForCurrentSession = AddSaturated(_interstitialCountForCurrentSession, 1);
    const std::int64_t today = CurrentDay();
    // Also a day before the stored one (the device clock set back): its count is not today's.
    if (_lastActiveDay != today) {
        _interstitialCountForCurrentDay = 0;
        _lastActiveDay = today;
    }
    _interstitialCountForCurrentDay = AddSaturated(_interstitialCountForCurrentDay, 1);
}

int TrackingData::InterstitialCountForCurrentDay() const {
    return _lastActiveDay == CurrentDay() ? _interstitialCountForCurrentDay : 0;
}

std::int64_t TrackingData::CurrentDay() {
    return ServerTimeMilliseconds() / MILLISECONDS_IN_A_DAY;
}

std::int64_t TrackingData::SessionNow() const {
    return SubtractSaturated(DeviceNow(), _clockOffset);
}

std::int64_t TrackingData::MillisecondsAfterLastPause() const {
    return Span(_lastFocusLostTime, SessionNow());
}

int TrackingData::SecondsSinceLastLogin() const {
    return CappedSeconds(Span(_sessionStartTime, SessionNow()));
}

int TrackingData::SecondsSinceLastInsterstitial() const {
    return CappedSeconds(Span(_lastInterstitialImpressionTime, SessionNow()));
}

void TrackingData::ResetFocusTimes() {
    const std::int64_t now = SessionNow();
    _lastFocusGainedTime = now;
    _lastFocusLostTime = now;
}

std::optional<std::int64_t> TrackingData::LongRandom(std::int64_t min, std::int64_t max,
                                                     const std::function<std::uint64_t()>& randomBytes) {
    if (max <= min) {
        engine::Log::Error("LongRandom refused: the range " + std::to_string(min) + " .. " +
                           std::to_string(max) + " is empty");
        return std::nullopt;
    }
    // Unsigned arithmetic: the magnitude of the most negative value and a range wider than
    // the signed type both fit, and the sum lands back inside [min, max).
    const auto bits = static_cast<std::int64_t>(randomBytes());
    const std::uint64_t magnitude =
        bits < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(bits) : static_cast<std::uint64_t>(bits);
    const std::uint64_t range = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + magnitude % range);
}

}  // namespace norvo
