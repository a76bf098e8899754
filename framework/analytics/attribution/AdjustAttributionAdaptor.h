#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "device/attribution/AttributionService.h"
#include "framework/analytics/attribution/AttributionAdaptor.h"
#include "framework/core/AdEvents.h"
#include "framework/core/AttributionAdaptorAsset.h"
#include "framework/core/GameEvent.h"

namespace norvo {

// Starts the mobile-attribution service when the attribution module's step has finished, then
// reports the revenue of every paid ad impression, successful purchases and memberships, and the
// token events of rewarded and interstitial impressions, of passing level 20 and of the two
// consent prompts' answers. It hands the service's device id to the ad module once the
// attribution arrives and turns conversion-value updates into a framework tracking event. Its
// log lines carry no token, id or secret.
class AdjustAttributionAdaptor final : public AttributionAdaptor {
public:
    // The service comes from the module step (the attribution service's step) unless given.
    explicit AdjustAttributionAdaptor(AttributionAdaptorAsset asset,
                                      std::shared_ptr<device::AttributionService> service = nullptr);

    bool IsAdapterReady() const override { return initialized; }
    void Initialize(std::shared_ptr<IAttributionSettings> attributionSettings) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnModulesLoaded() override;

private:
    void OnAttributionInitStepCompleted();
    device::AttributionConfig Configuration();
    void SendAdjustUserID();
    void DispatchAttributionId();
    bool HasAttribution() const;
    void AttributionChangedCallback(const device::AttributionRecord& attribution);
    void OnAdjustConversionValueUpdated(int conversionValue);

    void OnImpressionDataEventCallback(const AdImpressionData& adImpressionData);
    void OnIAPResponse(const GameEventData* eventData);
    void OnSubscriptionResponse(const GameEventData* eventData);
    void OnRewardedImpression();
    void OnInterstitialImpression();
    void OnLevelPassed();
    void OnPrePermissionPopupResult(const GameEventData* eventData);
    void OnAppleNativePopupResult(const GameEventData* eventData);
    // A purchase's token event when item `statusItem` reads as true.
    void TrackPurchase(const GameEventData* eventData, std::size_t statusItem, const std::string& token);
    void TrackToken(const std::string& token, std::optional<double> revenue = std::nullopt,
                    std::string currency = {},
                    std::vector<std::pair<std::string, std::string>> parameters = {});

    AttributionAdaptorAsset _asset;
    std::shared_ptr<IAttributionSettings> _moduleSettings;
    std::shared_ptr<device::AttributionService> _service;
    mutable std::mutex _attrMutex;
    std::optional<device::AttributionRecord> attr;
    bool initialized = false;
    engine::EventToken _stepListener;
    // Lets a callback that comes after the adaptor has gone find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace norvo
