/*
 * Drives analytics from the start-up steps: Initialize attaches listeners, and the work follows
 * when a step reports that it is initialized. The module's own step leads to OnModulesLoaded,
 * which registers the event routes and opens the session; an adaptor's step leads to
 * ActivateAdaptor, which supplies the user id and then releases the queue. Two lists are in play:
 * _adapters holds each adaptor once for tracked events, while the settings' list keeps repeated
 * entries and serves pause and consent.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "framework/core/GameData.h"
#include "framework/core/IDataManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

bool AnalyticsEnabled() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr && host->NorvoGlobalConfig().analyticsEnabled;
}

// An empty result means that no host, platform or login is there yet; ActivateAdaptor takes it as
// the sign to wait for a login.
std::string PlatformUserId() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    const NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr;
    return platform != nullptr ? platform->LoginData()._norvoUserId : std::string();
}

}  // namespace

AnalyticsManager::~AnalyticsManager() {
    // The listeners capture this, so they must not outlive the module. Each step is held together
    // with its token, which keeps it alive until the removal.
    for (auto& [step, token] : _stepListeners) {
        step->Initialized().Remove(token);
    }
    for (const engine::EventToken& token : _loginListeners) {
        NorvoPlatform::NorvoPlatformInitialized().Remove(token);
    }
}

void AnalyticsManager::Initialize(std::shared_ptr<IAnalyticsSettings> moduleSettings) {
    engine::Log::Info("[TRACK] AnalyticsManager Initialize");
    // The cast has to come before the next line moves moduleSettings away.
    _analyticsSettings = std::dynamic_pointer_cast<AnalyticsSettings>(moduleSettings);
    ModuleBase::Initialize(std::move(moduleSettings));
    if (!_analyticsSettings) {
        engine::Log::Error("[ANALYTICS] AnalyticsManager needs its settings asset; nothing will be tracked");
        return;
    }
    if (const std::shared_ptr<SDKInitializationStep>& step = _analyticsSettings->ModuleInitializationStep()) {
        _stepListeners.emplace_back(step, step->Initialized().Add([this] { OnModulesLoaded(); }));
    }
    for (const std::shared_ptr<AnalyticsAdaptor>& adaptor : _analyticsSettings->GetAnalyticsAdapters()) {
        // Only the tracking list drops repeats. The step listener below is added per entry, so an
        // adaptor listed twice is activated twice.
        if (std::find(_adapters.begin(), _adapters.end(), adaptor) == _adapters.end()) {
            _adapters.push_back(adaptor);
        }
        if (const std::shared_ptr<SDKInitializationStep>& step = adaptor->InitStep()) {
            _stepListeners.emplace_back(
                step, step->Initialized().Add([this, adaptor] { ActivateAdaptor(adaptor); }));
        }
    }
}

// An adaptor that fails here is logged and does not keep the step's other listeners (the steps
// that wait for it among them) from running.
void AnalyticsManager::ActivateAdaptor(const std::shared_ptr<AnalyticsAdaptor>& adaptor) {
    adaptor->Activate();
    engine::Log::Info("[ANALYTICS] " + adaptor->Name() + " has been initialized. Clearing the queue.");
    if (!PlatformUserId().empty()) {
        SetUserIdOf(adaptor);
    } else {
        // The listener stays until the destructor, so each later login sets the id again. An
        // adaptor that had its id at activation gets no such listener.
        _loginListeners.push_back(
            NorvoPlatform::NorvoPlatformInitialized().Add([this, adaptor] { SetUserIdOf(adaptor); }));
    }
    // Comes after the user id, so an id already known is set before the held events go out.
    CallEach({adaptor}, "ClearQueue", [](AnalyticsAdaptor& a) { a.ClearQueue(); });
}

void AnalyticsManager::SetUserIdOf(const std::shared_ptr<AnalyticsAdaptor>& adaptor) {
    CallEach({adaptor}, "SetUserId", [](AnalyticsAdaptor& a) { a.SetUserId(PlatformUserId()); });
    // The id is the player's: the line names the adaptor only.
    engine::Log::Info("[ANALYTICS] UserID has been set to " + adaptor->Name() + ".");
}

void AnalyticsManager::OnModulesLoaded() {
    if (!AnalyticsEnabled()) {
        engine::Log::Warning(
            "[ANALYTICS] Analytics module is disabled, skipping on modules loaded callback.");
        // CompleteInitialization is not reached on this path, so IsReadyToTrack stays false.
        return;
    }
    // A repeated step signal would otherwise subscribe to the events twice.
    if (IsInitCompleted()) {
        return;
    }
    RegisterGameEvents();
    RegisterUIEvents();
    RegisterAdEvents();
    RegisterABTestingEvents();
    RegisterDataEvents();
    RegisterConsentEvents();
    CompleteInitialization();
}

void AnalyticsManager::RegisterDataEvents() {
    // Counts as a resume, which opens the session. OnModulesLoaded calls this after the game event
    // routes are in place, so the session's first events find them.
    ProcessOnTracking(false);
}

void AnalyticsManager::ProcessOnTracking(bool pause) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const std::shared_ptr<GameData<TrackingData>> tracking = data != nullptr ? data->GetTracking() : nullptr;
    if (!tracking || tracking->Data() == nullptr) {
        engine::Log::Error("[ANALYTICS] There is no tracking record; the session is not kept");
        return;
    }
    if (pause) {
        tracking->Data()->ProcessAppPause();
    } else {
        tracking->Data()->ProcessAppContinue();
    }
    tracking->SaveData();
    tracking->RequestData();
}

void AnalyticsManager::OnApplicationPause(bool pause) {
    // Runs ahead of the enabled check, so the session is kept with analytics off, and ahead of the
    // adaptors' hook, so they get the session event first.
    ProcessOnTracking(pause);
    if (!AnalyticsEnabled() || !_analyticsSettings) {
        return;
    }
    CallEach(_analyticsSettings->GetAnalyticsAdapters(), "OnApplicationPause",
             [pause](AnalyticsAdaptor& adaptor) { adaptor.OnApplicationPause(pause); });
}

void AnalyticsManager::OnApplicationQuit() {
    // A quit is recorded as a pause, but the adaptors' OnApplicationPause hook is not called.
    ProcessOnTracking(true);
}

void AnalyticsManager::SetConsent(bool isConsentGranted) {
    // With analytics off the change is dropped here and the adaptors keep the consent they had.
    if (!AnalyticsEnabled() || !_analyticsSettings) {
        return;
    }
    CallEach(_analyticsSettings->GetAnalyticsAdapters(), "SetConsent",
             [isConsentGranted](AnalyticsAdaptor& adaptor) { adaptor.SetConsent(isConsentGranted); });
}

}  // namespace norvo
