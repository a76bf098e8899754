/*
 * Turns calls from the game into lists of strings and hands each list to the owning event manager
 * as a typed game event. Apart from the skip-reward call, each operation first asks Refused, so
 * Init has to run before events get through. Fixed items lead the list and the caller's name and
 * value pairs follow. Level start, tracked progress, resume and finish then ask the tracking
 * record to publish its level state, after the event has been handed over.
 */
#include "framework/core/IntegrationEvents.h"

#include "engine/log/Log.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

// Ratios and amounts share this one conversion, because std::to_string on a float can take its
// decimal mark from the C locale and payload text must not vary with it.
std::string Fixed(float value) {
    return NorvoExtensions::ToInvariantFixedPointString(value);
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

std::string_view ToString(IntegrationEvents::ResumeLevelSource source) {
    switch (source) {
        case IntegrationEvents::ResumeLevelSource::RewardedVideo:
            return "RewardedVideo";
        case IntegrationEvents::ResumeLevelSource::GameCoin:
            return "GameCoin";
        case IntegrationEvents::ResumeLevelSource::Free:
            return "Free";
    }
    // Reached only by a value outside the enumerators, such as one cast from 7. The empty text
    // still fills its place, so the pairs after it do not shift.
    return "";
}

// Appends to its own copy of the fixed items. Items "5", "120" with one parameter "mode" of value
// "hard" give "5", "120", "mode", "hard"; a null or empty list adds nothing. Repeated names are
// all kept.
GameEventData WithPairs(GameEventData fixed, IntegrationEvents::Parameters parameters) {
    if (parameters != nullptr) {
        for (const auto& parameter : *parameters) {
            fixed.push_back(parameter.name);
            fixed.push_back(parameter.value);
        }
    }
    return fixed;
}

// Walks from the host to its tracking record and stops without a log line at the first null link,
// so a missing record costs the state update but not the event already dispatched.
void DispatchLevelStateUpdate() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    if (const TrackingData* record = tracking ? tracking->Data() : nullptr) {
        record->DispatchLevelStateUpdate();
    }
}

}  // namespace

// True means the caller has to return at once; the event is dropped, not queued for later.
bool IntegrationEvents::Refused(const char* operation) const {
    if (_initialized) {
        return false;
    }
    engine::Log::Error(std::string("[Norvo Game Event] ") + operation +
                       " called before Norvo SDK initialized.");
    return true;
}

void IntegrationEvents::StartLevel(int currentLevel, int playerCoins, Parameters parameters) {
    if (Refused("Start Level")) {
        return;
    }
    _owner.DispatchGameEvent(
        GameEventType::OnLevelStarted,
        WithPairs({std::to_string(currentLevel), std::to_string(playerCoins)}, parameters));
    DispatchLevelStateUpdate();
}

void IntegrationEvents::SetLevelProgress(int currentLevel, float levelProgressRatio, Parameters parameters) {
    if (Refused("Level Progress")) {
        return;
    }
    engine::Log::Info("Setted Progress " + Fixed(levelProgressRatio));
    _owner.DispatchGameEvent(
        GameEventType::OnLevelProgress,
        WithPairs({std::to_string(currentLevel), Fixed(levelProgressRatio)}, parameters));
}

void IntegrationEvents::TrackLevelProgress(int currentLevel, float levelProgressRatio,
                                           Parameters parameters) {
    // Shares its label with SetLevelProgress, so the refusal line alone does not tell which of the
    // two was called.
    if (Refused("Level Progress")) {
        return;
    }
    engine::Log::Info("Tracked Progress " + Fixed(levelProgressRatio));
    _owner.DispatchGameEvent(
        GameEventType::OnTriggerTrackLevelProgress,
        WithPairs({std::to_string(currentLevel), Fixed(levelProgressRatio)}, parameters));
    DispatchLevelStateUpdate();
}

// The source is fixed item 2, so the caller's pairs begin at index 3 here, against index 2 in the
// other level operations.
void IntegrationEvents::ResumeLevel(int currentLevel, float levelProgressRatio, ResumeLevelSource source,
                                    Parameters parameters) {
    if (Refused("Level Resume")) {
        return;
    }
    _owner.DispatchGameEvent(
        GameEventType::OnLevelResumed,
        WithPairs({std::to_string(currentLevel), Fixed(levelProgressRatio), std::string(ToString(source))},
                  parameters));
    DispatchLevelStateUpdate();
}

void IntegrationEvents::FinishLevel(bool levelSuccess, int currentLevel, int playerCoins,
                                    float levelProgressRatio, Parameters parameters) {
    if (Refused("Finish Level")) {
        return;
    }
    // Passing level 5 with 120 coins sends OnLevelPassed with "5", "120"; failing it at ratio 0.4
    // sends OnLevelFailed with "5" and the fixed-point text of 0.4. The argument that does not
    // apply is left out.
    const std::string second = levelSuccess ? std::to_string(playerCoins) : Fixed(levelProgressRatio);
    _owner.DispatchGameEvent(levelSuccess ? GameEventType::OnLevelPassed : GameEventType::OnLevelFailed,
                             WithPairs({std::to_string(currentLevel), second}, parameters));
    DispatchLevelStateUpdate();
}

void IntegrationEvents::NewTrackingEvent(const std::string& eventId, Parameters parameters) {
    if (Refused("Custom Tracking")) {
        return;
    }
    _owner.DispatchGameEvent(GameEventType::OnCustomTrackingEvent, WithPairs({eventId}, parameters));
}

void IntegrationEvents::IAPRequest(const std::string& currencyCode, float amount,
                                   const std::string& productType, const std::string& productId,
                                   const std::string& cartType) {
    if (Refused("IAP Request Event")) {
        return;
    }
    _owner.DispatchGameEvent(GameEventType::OnIAPRequest,
                             GameEventData{currencyCode, Fixed(amount), productType, productId, cartType});
}

void IntegrationEvents::IAPResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                                    const std::string& productType, const std::string& productId,
                                    const std::string& cartType, bool status) {
    if (Refused("IAP Response Event")) {
        return;
    }
    // The receipt leads, which puts the shared items one place later than in IAPRequest; the
    // status flag ends the list at index 6.
    _owner.DispatchGameEvent(GameEventType::OnIAPResponse,
                             GameEventData{status ? receipt : "No_Receipt", currencyCode, Fixed(amount),
                                           productType, productId, cartType, Flag(status)});
}

void IntegrationEvents::SubscriptionRequest(const std::string& currencyCode, float amount,
                                            const std::string& productType, const std::string& productId) {
    if (Refused("Subscription Request Event")) {
        return;
    }
    _owner.DispatchGameEvent(GameEventType::OnSubscriptionRequest,
                             GameEventData{currencyCode, Fixed(amount), productType, productId});
}

void IntegrationEvents::SubscriptionResponse(const std::string& receipt, const std::string& currencyCode,
                                             float amount, const std::string& productType,
                                             const std::string& productId, bool status) {
    if (Refused("Subscription Response Event")) {
        return;
    }
    // There is no cart type here, so the status flag sits at index 5, not 6 as in IAPResponse.
    _owner.DispatchGameEvent(GameEventType::OnSubscriptionResponse,
                             GameEventData{status ? receipt : "No_Receipt", currencyCode, Fixed(amount),
                                           productType, productId, Flag(status)});
}

void IntegrationEvents::SkipLevelRewardApplied() {
    _owner.DispatchGameEvent(GameEventType::OnSkipLevelRewardApplied);
}

}  // namespace norvo
