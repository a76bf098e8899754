/*
 * Turns the framework's purchase, level and custom event hooks into app events of the social SDK.
 * A hook checks its payload, builds an EventArgs through one of the SendEvent overloads and passes
 * it to Send, which hands it to the queue together with the adaptor's readiness at that moment.
 * The queue calls back the EventArgs overload, the one place that reaches LogAppEvent.
 */
#include "framework/analytics/adaptors/FacebookAnalyticsAdaptor.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/analytics/payload/EventPayload.h"

namespace norvo {

FacebookAnalyticsAdaptor::FacebookAnalyticsAdaptor(std::string name,
                                                   std::shared_ptr<SDKInitializationStep> step,
                                                   std::shared_ptr<device::SocialSdk> sdk)
    : AnalyticsAdaptor(std::move(name), std::move(step)), _sdk(std::move(sdk)) {}

void FacebookAnalyticsAdaptor::ReportMalformed() {
    engine::Log::Error("[FacebookAnalyticsAdaptor] Received eventData is not constructed properly.");
}

void FacebookAnalyticsAdaptor::Send(EventArgs event) {
    _queuedEvents.Track(IsAdaptorReady(), std::move(event));
}

void FacebookAnalyticsAdaptor::SendEvent(const std::string& eventName) {
    Send({eventName, std::nullopt, std::nullopt});
}

void FacebookAnalyticsAdaptor::SendEvent(const std::string& eventName,
                                         device::AppEventParameters parameters) {
    Send({eventName, std::nullopt, std::move(parameters)});
}

void FacebookAnalyticsAdaptor::SendEvent(const std::string& eventName, float sumValue,
                                         device::AppEventParameters parameters) {
    Send({eventName, sumValue, std::move(parameters)});
}

// A missing sum is passed on as missing rather than as 0, while missing parameters become an empty
// set.
void FacebookAnalyticsAdaptor::SendEvent(const EventArgs& event) {
    _sdk->LogAppEvent(event.eventName, event.sumValue,
                      event.parameters.value_or(device::AppEventParameters{}));
}

void FacebookAnalyticsAdaptor::ClearQueue() {
    _queuedEvents.ClearQueue();
}

// The app is activated before the flag goes up, so on this path no event is let through ahead of
// ActivateApp.
void FacebookAnalyticsAdaptor::ActivateAndBecomeReady() {
    _sdk->ActivateApp();
    isAdaptorReady = true;
}

void FacebookAnalyticsAdaptor::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) {
        if (_sdk->IsInitialized()) {
            ActivateAndBecomeReady();
        } else {
            // The SDK may answer after the adaptor has gone, so the callback checks the token
            // before it touches this. It holds the token weakly, as a shared copy would keep it
            // alive and the check would always pass.
            _sdk->Init([this, alive = std::weak_ptr<bool>(_alive)] {
                if (alive.lock()) {
                    ActivateAndBecomeReady();
                }
            });
        }
    }
    // The base class hears of pauses and resumes alike, after the work above has been done or
    // started.
    AnalyticsAdaptor::OnApplicationPause(pauseStatus);
}

void FacebookAnalyticsAdaptor::TrackIAPResponse(const AnalyticsEventData& eventData) {
    // Seven entries are needed because the status sits at index 6. A shorter payload leaves both
    // values empty and ends in the same error as one that does not read.
    const auto status = eventData.size() < 7 ? std::nullopt : EventPayload::ReadBool(eventData[6]);
    const auto amount = eventData.size() < 7 ? std::nullopt : EventPayload::ReadFloat(eventData[2]);
    if (!status || !amount) {
        ReportMalformed();
        return;
    }
    // A status that reads as false is an ordinary outcome, so it ends without an error line.
    if (!*status) {
        return;
    }
    SendEvent("fb_mobile_purchase", *amount,
              {{"fb_currency", eventData[1]},
               {"fb_num_items", eventData[2]},
               {"fb_content_type", eventData[3]},
               {"fb_content_id", eventData[4]},
               {"fb_description", eventData[5]}});
}

void FacebookAnalyticsAdaptor::TrackLevelComplete(const AnalyticsEventData& eventData) {
    if (eventData.empty()) {
        ReportMalformed();
        return;
    }
    // The level doubles as the sum: "37" gives 37.0, while "x" gives 1.0. The text goes out
    // unchanged as fb_level in both cases.
    SendEvent("fb_mobile_level_achieved", EventPayload::ReadFloat(eventData[0]).value_or(1.0f),
              {{"fb_level", eventData[0]}});
}

void FacebookAnalyticsAdaptor::TrackCustomEvent(const AnalyticsEventData& eventData) {
    if (eventData.empty()) {
        ReportMalformed();
        return;
    }
    if (eventData.size() == 1) {
        SendEvent(eventData[0]);
        return;
    }
    // Pairs start after the event name. A name given twice or left without a value rejects the
    // whole event, not just that pair.
    auto pairs = EventPayload::UniquePairs(eventData, 1);
    if (!pairs) {
        ReportMalformed();
        return;
    }
    SendEvent(eventData[0], std::move(*pairs));
}

}  // namespace norvo
