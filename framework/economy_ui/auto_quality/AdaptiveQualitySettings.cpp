/*
 * Start settles the modules, listens for consent and launches StartUp, which waits for the remote
 * values before setting the limits and the first level. Update feeds a running mean of real frame
 * rates. The first consent starts a chain of routines that clears the mean, lets it build over an
 * interval and hands it to Decide. Decide steps the level or ends the run, with _stability and
 * _flickering carrying the history from one decision to the next. Ending destroys the object, and
 * the level is saved on the way out.
 */
#include "framework/economy_ui/auto_quality/AdaptiveQualitySettings.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/QualitySettings.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

namespace NorvoExternals::NorvoAutoQuality {

namespace {

using engine::QualitySettings;

int LastLevel() {
    return static_cast<int>(QualitySettings::Names().size()) - 1;
}

// The level indexes the names directly, so it must lie within the list.
std::string LevelName() {
    return QualitySettings::Names()[static_cast<std::size_t>(QualitySettings::GetQualityLevel())];
}

std::string Number(float value) {
    return norvo::NorvoExtensions::ToInvariantRoundTripString(value);
}

std::string Prefixed(const std::string& text) {
    return std::string(AdaptiveQualitySettings::NORVO_LOG) + " " + text;
}

}  // namespace

// Without a host all three pointers stay null, and events also stays null when the host has no
// game-event manager; Complete() then tells the caller.
AdaptiveQualityModules AdaptiveQualityModules::FromHost() {
    AdaptiveQualityModules found;
    if (const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance()) {
        found.abTesting = host->ABTestingManager();
        found.consent = host->ConsentManager();
        found.events =
            host->GameEventManager() != nullptr ? &host->GameEventManager()->IntegrationEvents() : nullptr;
    }
    return found;
}

void AdaptiveQualitySettings::Start() {
    // Modules set beforehand are kept only as a full set: if one is null, all three are replaced
    // by the host's.
    if (!modules.Complete()) {
        modules = AdaptiveQualityModules::FromHost();
        _fromHost = true;
    }
    if (!modules.Complete()) {
        engine::Log::Error(
            Prefixed("the framework's A/B-testing, consent or game-event module is missing; "
                     "the quality stays as it is"));
        return;
    }
    // The lambda captures this, so OnDestroy has to take the listener off before the component is
    // gone.
    _consentListener = modules.consent->ConsentApplied().Add(
        [this](norvo::ConsentChangeReason reason, norvo::ConsentApplicability applicability, bool analytics,
               bool ads) { OnConsentApplied(reason, applicability, analytics, ads); });
    _subscribed = true;
    StartRoutine(StartUp());
}

engine::Routine AdaptiveQualitySettings::StartUp() {
    // The remote values are read only once initialisation has completed; until then the limits
    // keep the values of their fields.
    co_await engine::WaitUntil([this] { return modules.abTesting->IsInitCompleted(); });
    const int initial = std::clamp(modules.abTesting->GetInt("initialQualityLevel"), 0, LastLevel());
    _lowerFPSThreshold = static_cast<float>(modules.abTesting->GetInt("lowerFPSLimit"));
    _upperFPSThreshold = static_cast<float>(modules.abTesting->GetInt("upperFPSLimit"));
    engine::Preferences& preferences = engine::Preferences::Current();
    // A saved level out of today's list lands on the nearest real one, which is what is saved
    // and reported from here on.
    QualitySettings::SetQualityLevel(preferences.HasKey(_preferencesKey) ? preferences.GetInt(_preferencesKey)
                                                                         : initial);
}

void AdaptiveQualitySettings::Update() {
    // Real frame time: the game's time scale (0 in a pause, x2 and x4 in play) says nothing of
    // how fast frames are drawn.
    const double frameTime = engine::Time::UnscaledDeltaTime();
    // A zero frame time would give an infinite rate and spoil the mean until the next reset.
    if (frameTime > 0) {
        UpdateCumulativeAverageFPS(static_cast<float>(1.0 / frameTime));
    }
}

void AdaptiveQualitySettings::UpdateCumulativeAverageFPS(float newFPS) {
    // Running mean without a stored sum: rates 30 and 60 give 0 + 30/1 = 30, then 30 + 30/2 = 45.
    // The divisor needs the number of earlier samples, so the count is raised afterwards.
    _currentAverageFps += (newFPS - _currentAverageFps) / static_cast<float>(_numberOfDataPoints + 1);
    ++_numberOfDataPoints;
}

void AdaptiveQualitySettings::OnConsentApplied(norvo::ConsentChangeReason, norvo::ConsentApplicability, bool,
                                               bool) {
    // _adapting is never cleared, so a component makes at most one run and later consents stop
    // here.
    if (_adapting || _ended) {
        return;
    }
    _adapting = true;
    StartRoutine(BeginQualityAdjustment());
}

engine::Routine AdaptiveQualitySettings::BeginQualityAdjustment() {
    co_await engine::WaitForSeconds(5);
    // Drops the rates gathered before the consent and during the wait, so the first decision rests
    // on the frames of its own interval.
    ResetAverage();
    StartRoutine(AdaptQuality());
}

engine::Routine AdaptiveQualitySettings::AdaptQuality() {
    while (true) {
        co_await engine::WaitForSeconds(_timeIntervalToAdaptQualitySettings);
        // Only the first interval's mean is kept, for the closing report; it has to be taken
        // before the reset below.
        if (_firstTime) {
            SetFirstAverageFPS();
        }
        engine::Log::Info(Prefixed("Current Average Framerate is: " + Number(_currentAverageFps)));
        if (Decide()) {
            co_return;
        }
        // Comes after Decide, whose events still read the mean.
        ResetAverage();
    }
}

// Both limits are exclusive: a mean exactly on either one counts as stable. Reaching an end of the
// level list ends the run only when the rate asks for a step beyond it.
bool AdaptiveQualitySettings::Decide() {
    const float average = _currentAverageFps;
    if (average < _lowerFPSThreshold) {
        if (QualitySettings::GetQualityLevel() == 0) {
            End(Prefixed("Quality already at lowest, can't decrease further, removing automatic adaptation."),
                "Quality already at lowest");
            return true;
        }
        DecreaseQuality();
        // Tested only after a step down, so a flickering run ends on the lower level. Down, up,
        // down takes the count through 1, 2 and 3 and ends at the third move.
        if (_flickering > 1) {
            End(Prefixed("Flickering detected, staying at " + LevelName() + " to stabilise."),
                "Flickering(switching between two quality settings)");
            return true;
        }
    } else if (average > _upperFPSThreshold) {
        if (QualitySettings::GetQualityLevel() == LastLevel()) {
            End(Prefixed(
                    "Quality already at highest, can't increase further, removing automatic adaptation."),
                "Quality already at highest");
            return true;
        }
        IncreaseQuality();
    } else {
        ++_stability;
    }
    // A period within the limits adds one and a level change takes one off. Four quiet periods
    // from the start reach 4 and end the run; after two decreases (-2) it takes six.
    if (_stability > 3) {
        End(Prefixed("Framerate is stable now, removing automatic adaptation."),
            "Framerate is stable for 3 iterations");
        return true;
    }
    return false;
}

void AdaptiveQualitySettings::ResetAverage() {
    _numberOfDataPoints = 0;
    _currentAverageFps = 0;
}

void AdaptiveQualitySettings::SetFirstAverageFPS() {
    _firstAverageFps = _currentAverageFps;
    _firstTime = false;
    engine::Log::Info(Prefixed("firstAverageFps:" + Number(_firstAverageFps)));
}

void AdaptiveQualitySettings::DecreaseQuality() {
    // Read before the step, because LevelName gives the level in force at the time of the call.
    const std::string from = LevelName();
    QualitySettings::DecreaseLevel();
    --_stability;
    // The flag starts false, so the first decrease of a run already counts as a turn; a second one
    // in a row does not.
    if (!_lastMovementWasDown) {
        ++_flickering;
    }
    _lastMovementWasDown = true;
    SendChange(NORVO_QUALITY_DECREASED_EVENT_NAME, _currentAverageFps, from, LevelName());
    engine::Log::Info(Prefixed("Reducing Quality Level, now " + LevelName()));
}

void AdaptiveQualitySettings::IncreaseQuality() {
    const std::string from = LevelName();
    engine::Log::Info(Prefixed("Quality before increasing is:" + from));
    QualitySettings::IncreaseLevel();
    --_stability;
    // An increase counts as a turn only after a decrease, so a run that just climbs stays at 0.
    if (_lastMovementWasDown) {
        ++_flickering;
    }
    _lastMovementWasDown = false;
    SendChange(NORVO_QUALITY_INCREASED_EVENT_NAME, _currentAverageFps, from, LevelName());
    engine::Log::Info(Prefixed("Increasing Quality Level, now " + LevelName()));
}

void AdaptiveQualitySettings::SendChange(const char* eventId, float average, const std::string& from,
                                         const std::string& to) const {
    SendQualityEvent(eventId,
                     {{"Average_FPS_Before_Adjustment", Number(average)}, {"From", from}, {"To", to}});
}

void AdaptiveQualitySettings::SendQualityEvent(const std::string& eventId,
                                               const Parameters& parameters) const {
    // The pointer refers to the caller's list, a temporary in both SendChange and End, so it is
    // valid only during this call.
    modules.events->NewTrackingEvent(eventId, &parameters);
}

AdaptiveQualitySettings::Parameters AdaptiveQualitySettings::GetStableEventListParams(
    const std::string& reason) const {
    return {{"First_Average_FPS", Number(_firstAverageFps)},
            {"Current_Average_FPS", Number(_currentAverageFps)},
            {"Current_Quality", LevelName()},
            {"Reason", reason}};
}

void AdaptiveQualitySettings::End(const std::string& line, const std::string& reason) {
    _ended = true;
    engine::Log::Info(line);
    // The report reads the mean and level as they stand, which is why AdaptQuality returns without
    // a reset after an ending.
    SendQualityEvent(NORVO_QUALITY_STABLE_EVENT_NAME, GetStableEventListParams(reason));
    GetWorld().Destroy(GetGameObject());
}

void AdaptiveQualitySettings::OnDisable() {
    SaveLevel();
}

void AdaptiveQualitySettings::OnDestroy() {
    SaveLevel();
    // The host's modules may be gone first when everything is torn down at once.
    if (_subscribed && (!_fromHost || AdaptiveQualityModules::FromHost().consent == modules.consent)) {
        // Host modules are compared by pointer before this one is used; modules set by the caller
        // must outlive the component.
        modules.consent->ConsentApplied().Remove(_consentListener);
    }
    _subscribed = false;
}

void AdaptiveQualitySettings::SaveLevel() const {
    // StartUp looks for this same key, so once it is written the saved level takes precedence over
    // the remote one.
    engine::Preferences::Current().SetInt(_preferencesKey, QualitySettings::GetQualityLevel());
}

}  // namespace NorvoExternals::NorvoAutoQuality
