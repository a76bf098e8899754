#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/game_analytics/GameAnalytics.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/analytics/AnalyticsEventQueue.h"

namespace norvo {

// Reports the framework's tracked events to the game-analytics service as its four kinds of event
// (business, design, progression, resource), with ids built from fixed texts and the hooks'
// values, each event built when its hook runs and held until the adaptor is ready. A purchase is
// sent in whole cents, the amount times 100 rounded to the nearest cent; an amount, a level or a
// session id that does not read is logged and sends nothing. Custom events are not sent.
class GameAnalyticsAdaptor final : public AnalyticsAdaptor {
public:
    enum class EventType { Business = 0, Design = 1, Progress = 2, Resource = 3 };

    struct EventArgs {
        EventType Type = EventType::Design;
        std::string Currency;
        int Amount = 0;
        std::string ItemType;
        std::string ItemId;
        std::string CartType;
        device::ResourceFlowType FlowType = device::ResourceFlowType::Source;
        device::ProgressionStatus ProgStatus = device::ProgressionStatus::Start;
        std::optional<int> Score;
        std::string Progression01;
        std::string EventName;
        std::optional<float> Value;
    };

    static EventArgs NewBusinessEvent(std::string currency, int amount, std::string itemType,
                                      std::string itemId, std::string cartType);
    static EventArgs NewDesignEvent(std::string eventName, float value);
    static EventArgs NewDesignEvent(std::string eventName);
    static EventArgs NewProgressionEvent(device::ProgressionStatus progStatus, std::string progression01,
                                         int score);
    static EventArgs NewProgressionEvent(device::ProgressionStatus progStatus, std::string progression01);
    static EventArgs NewResourceEvent(device::ResourceFlowType flowType, std::string currency, int amount,
                                      std::string itemType, std::string itemId);

    GameAnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step,
                         std::shared_ptr<device::GameAnalytics> service);

    // Held while not ready; the service's call for its kind when ready.
    void SendEvent(const EventArgs& event);
    void ClearQueue() override;
    void SetUserId(const std::string& userId) override;
    void TrackCustomEvent(const AnalyticsEventData& eventData) override;

    void TrackLevelStart(const AnalyticsEventData& eventData) override;
    void TrackLevelComplete(const AnalyticsEventData& eventData) override;
    void TrackLevelFail(const AnalyticsEventData& eventData) override;
    void TrackLevelProgress(const AnalyticsEventData& eventData) override;
    void TrackLevelResumed(const AnalyticsEventData& eventData) override;
    void TrackIAPRequested(const AnalyticsEventData& eventData) override;
    void TrackIAPResponse(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionRequested(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionResponse(const AnalyticsEventData& eventData) override;
    void TrackResourceProgression(int amount) override;
    void TrackResourceAd(int amount) override;
    void TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                   const std::string& placementId, double revenue,
                                   const std::string& adUnitID) override;
    void TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status) override;
    void TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords) override;
    void TrackRewardedAdLoaded(const std::string& adUnitID) override;
    void TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) override;
    void TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                     const std::string& reason) override;
    void TrackInterstitialAdImpression(const std::string& context, const std::string& adNetwork,
                                       const std::string& placementId, double revenue,
                                       const std::string& adUnitID) override;
    void TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                      const std::string& keywords) override;
    void TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                   const std::string& reason) override;
    void TrackSettingsVibrationClick(const AnalyticsEventData& eventData) override;
    void TrackSettingsSoundClick(const AnalyticsEventData& eventData) override;
    void TrackSettingsGDPRClick(const AnalyticsEventData& eventData) override;
    void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                                 const std::string& adUnitID) override;
    void TrackBannerRequested(const std::string& adUnitID, const std::string& keywords) override;
    void TrackBannerLoaded(const std::string& adUnitID) override;
    void TrackBannerFailed(const std::string& adUnitID, const std::string& reason) override;
    void TrackBannerClick(const std::string& adUnitID) override;
    void TrackAdRequestTimeout(AdType adType) override;
    void TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                           const std::string& startTime, const std::string& freshMemory,
                           const std::string& sessionNo) override;
    void TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                         const std::string& endTime, const std::string& duration,
                         const std::string& sessionNo) override;
    void TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                              const std::string& continueTime, const std::string& duration,
                              const std::string& freshMemory, const std::string& sessionNo) override;
    void TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                           const std::string& pauseTime, const std::string& duration,
                           const std::string& sessionNo) override;
    void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                  bool analyticsConsent, bool adConsent) override;
    void TrackConsentPopupOpen(const std::string& reason) override;
    void TrackSignUp(const std::string& appVersion, const std::string& deviceModel) override;
    void TrackIDFAResponse(const std::string& advertisingId, const std::string& trackingEnabled,
                           const std::string& errorMsg) override;
    void TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) override;
    void TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) override;
    void TrackATTPopupOpened() override;
    void TrackATTPopupResult(const AnalyticsEventData& eventData) override;
    void TrackATTBypassResult(const AnalyticsEventData& eventData) override;
    void TrackFakeNativeConsentPopupOpened() override;
    void TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) override;

private:
    // The business event of a purchase payload, its amount read at `amountItem`.
    void SendPurchase(const AnalyticsEventData& eventData, std::size_t amountItem, std::size_t lastItem,
                      const std::function<EventArgs(int cents)>& make);
    // The design event of the prefix and item 0; a payload without items is logged.
    void SendDesignWithItem(const std::string& prefix, const AnalyticsEventData& eventData);
    // "Level_" + the level of item 0 written back as an integer; nullopt, logged, when it does not read.
    static std::optional<std::string> LevelId(const AnalyticsEventData& eventData);
    // The session id as the design value; nullopt, logged, when it does not read.
    static std::optional<float> SessionValue(const std::string& sessionID);
    // "On" or "Off" for item 0 of a settings payload; nullopt, logged, when it does not read.
    static std::optional<std::string> Switch(const AnalyticsEventData& eventData);

    std::shared_ptr<device::GameAnalytics> _service;
    void Deliver(const EventArgs& event);

    AnalyticsEventQueue<EventArgs> _queuedEvents{[this](const EventArgs& event) { Deliver(event); }};
};

}  // namespace norvo
