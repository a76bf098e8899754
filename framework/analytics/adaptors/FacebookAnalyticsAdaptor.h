#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/social/SocialSdk.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/analytics/AnalyticsEventQueue.h"

namespace norvo {

// Reports three of the framework's events as the social network's app events (a purchase, a level
// completion, a custom event), each built when its hook runs and held until the adaptor is ready.
// It makes itself ready at every resume of the app, once the SDK is initialised and the app
// activated, without sending what it holds: that waits for the analytics module's ClearQueue,
// while newer events go out at once. A purchase is reported only when its status reads as true,
// so failed purchases never count as revenue.
class FacebookAnalyticsAdaptor final : public AnalyticsAdaptor {
public:
    struct EventArgs {
        std::string eventName;
        std::optional<float> sumValue;
        std::optional<device::AppEventParameters> parameters;
    };

    FacebookAnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step,
                             std::shared_ptr<device::SocialSdk> sdk);

    void ClearQueue() override;
    void OnApplicationPause(bool pauseStatus) override;
    void TrackIAPResponse(const AnalyticsEventData& eventData) override;
    void TrackLevelComplete(const AnalyticsEventData& eventData) override;
    void TrackCustomEvent(const AnalyticsEventData& eventData) override;

private:
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, device::AppEventParameters parameters);
    void SendEvent(const std::string& eventName, float sumValue, device::AppEventParameters parameters);
    void SendEvent(const EventArgs& event);
    void Send(EventArgs event);
    void ActivateAndBecomeReady();
    static void ReportMalformed();

    std::shared_ptr<device::SocialSdk> _sdk;
    AnalyticsEventQueue<EventArgs> _queuedEvents{[this](const EventArgs& event) { SendEvent(event); }};
    // Lets an answer of the SDK that comes after the adaptor has gone find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace norvo
