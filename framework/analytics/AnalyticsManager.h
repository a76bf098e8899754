#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/EventToken.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/core/AnalyticsSettings.h"
#include "framework/core/GameEvent.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/UIEvent.h"

namespace norvo {

// The framework's analytics module. It holds the adaptors its settings list, activates each one
// when that adaptor's step finishes and hands it the platform user id; once its own step finishes
// (with analytics enabled) it subscribes to the framework's game, UI, ad, A/B and consent events
// and calls the matching hook on every adaptor. It also turns pause, resume and quit into session
// bookkeeping on the framework's tracking record and passes the analytics consent on.
//
// A routed event that cannot be read (a payload shorter than its layout, an item that does not
// parse) is logged with the event's name and reaches no adaptor; a hook that fails is logged with
// the adaptor's name and the others still get the event. Neither reaches the raiser, so the
// listeners after this module still see the event.
class AnalyticsManager final : public ModuleBase<IAnalyticsSettings>,
                               public IAnalyticsManager,
                               public AnalyticsModule {
public:
    AnalyticsManager() = default;
    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    bool IsReadyToTrack() const override { return IsInitCompleted(); }
    void SetConsent(bool isConsentGranted) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void Initialize(std::shared_ptr<IAnalyticsSettings> settings) override;

    // The adaptors taking tracked events: the settings' adaptors in order, each once.
    const std::vector<std::shared_ptr<AnalyticsAdaptor>>& Adapters() const { return _adapters; }

    // Operations no event reaches; they are the only path to their hooks.
    void TrackResourceProgression(int amount);
    void TrackResourceAd(int amount);
    void TrackAdRequestTimeout(const AnalyticsEventData& eventData);
    void TrackFakeNativeConsentPopupOpened(const AnalyticsEventData& eventData);
    void TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData);

private:
    void OnModulesLoaded();
    void ActivateAdaptor(const std::shared_ptr<AnalyticsAdaptor>& adaptor);
    void SetUserIdOf(const std::shared_ptr<AnalyticsAdaptor>& adaptor);
    // The session bookkeeping of pause (true), resume (false) and quit on the tracking record.
    static void ProcessOnTracking(bool pause);

    void RegisterGameEvents();
    void RegisterUIEvents();
    void RegisterAdEvents();
    void RegisterABTestingEvents();
    void RegisterDataEvents();
    void RegisterConsentEvents();
    void SubscribeGame(GameEventType type, void (AnalyticsManager::*operation)(const AnalyticsEventData&));
    void SubscribeUI(UIEventType type, void (AnalyticsManager::*operation)(const AnalyticsEventData&));

    // Runs one routing operation; a failure is logged with the event's name and goes no further.
    static void Route(std::string_view eventName, const std::function<void()>& operation);
    // Calls the hook on each adaptor in order; a hook that fails is logged with the adaptor's name
    // and the walk goes on.
    static void CallEach(const std::vector<std::shared_ptr<AnalyticsAdaptor>>& adaptors,
                         std::string_view hookName, const std::function<void(AnalyticsAdaptor&)>& hook);
    void ForEachAdaptor(std::string_view hookName, const std::function<void(AnalyticsAdaptor&)>& hook) {
        CallEach(_adapters, hookName, hook);
    }

    void TrackHardcoreUserModel(const AnalyticsEventData& eventData);
    void TrackHighValueUserModel(const AnalyticsEventData& eventData);
    void TrackAdChurnModel(const AnalyticsEventData& eventData);
    void TrackAdChurnSegments(const AnalyticsEventData& eventData);
    void TrackLevelStart(const AnalyticsEventData& eventData);
    void TrackLevelComplete(const AnalyticsEventData& eventData);
    void TrackLevelFail(const AnalyticsEventData& eventData);
    void TrackCustomEvent(const AnalyticsEventData& eventData);
    void TrackLevelProgress(const AnalyticsEventData& eventData);
    void TrackLevelResumed(const AnalyticsEventData& eventData);
    void TrackSessionStateUpdate(const AnalyticsEventData& eventData);
    void TrackLevelStateUpdate(const AnalyticsEventData& eventData);
    void TrackIAPRequested(const AnalyticsEventData& eventData);
    void TrackIAPResponse(const AnalyticsEventData& eventData);
    void TrackSubscriptionRequested(const AnalyticsEventData& eventData);
    void TrackSubscriptionResponse(const AnalyticsEventData& eventData);
    void TrackIDFAResponse(const AnalyticsEventData& eventData);
    void TrackSessionStart(const AnalyticsEventData& eventData);
    void TrackSessionEnd(const AnalyticsEventData& eventData);
    void TrackSessionPause(const AnalyticsEventData& eventData);
    void TrackSessionContinue(const AnalyticsEventData& eventData);
    void TrackSignUp(const AnalyticsEventData& eventData);
    void TrackExternalEvent(const AnalyticsEventData& eventData);
    void TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData);
    void TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData);
    void TrackATTPopupOpened(const AnalyticsEventData& eventData);
    void TrackATTPopupResult(const AnalyticsEventData& eventData);
    void TrackATTBypassed(const AnalyticsEventData& eventData);
    void TrackSettingsSoundClick(const AnalyticsEventData& eventData);
    void TrackSettingsVibrationClick(const AnalyticsEventData& eventData);
    void TrackSettingsGDPRClick(const AnalyticsEventData& eventData);
    void TrackConsentPopupOpened(const AnalyticsEventData& eventData);
    void OnRemoteConfigsFetched();
    void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                  bool analyticsConsent, bool adConsent);

    std::shared_ptr<AnalyticsSettings> settings;
    std::vector<std::shared_ptr<AnalyticsAdaptor>> _adapters;
    // What this module listens to, taken off when it goes.
    std::vector<std::pair<std::shared_ptr<SDKInitializationStep>, engine::EventToken>> _stepListeners;
    std::vector<engine::EventToken> _loginListeners;
};

}  // namespace norvo
