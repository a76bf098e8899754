#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "framework/core/IAdManager.h"

namespace norvo {

// Logs a listener's failure.
void ReportThrow(std::string_view stem, std::string_view what);

// The listener list of a delegate type, and the wrapper that keeps one listener's exception from
// the listeners after it (logged, then the delivery goes on).
template <class Delegate>
struct AdListeners;
template <class... Args>
struct AdListeners<std::function<void(Args...)>> {
    using List = engine::ConcurrentEvent<Args...>;
    static std::function<void(Args...)> Guard(std::string_view stem, std::function<void(Args...)> callback) {
        if (!callback) {
            return {};
        }
        return [stem, callback = std::move(callback)](Args... args) {
            try {
                callback(args...);
            } catch (const std::exception& error) {
                ReportThrow(stem, error.what());
            } catch (...) {
                ReportThrow(stem, "an unknown exception");
            }
        };
    }
};
// The ad event hub: one list per ad event, the impression-data event and the ad-provider
// channel. Lists are copied on change and swapped under a lock, so a delivery on another thread
// sees the old list or the new one; deliveries run on the raising thread in subscription order.
// The switch (ads enabled) is asked at every call of the three families and the provider channel.
class AdEventHub : public virtual IAdEventHub {
public:
    AdEventHub();

    // Where the switch is read; by default the framework host's global configuration (off
    // without a host).
    void SetSwitch(std::function<bool()> advertisementEnabled) { _enabled = std::move(advertisementEnabled); }

#define QUENDLE_AD_HUB_EVENT(SubscribeStem, CallbackStem, Delegate, Parameters, Arguments)            \
    engine::EventToken Subscribe##SubscribeStem(Delegate callback) override {                         \
        if (!EventsEnabled()) {                                                                       \
            return {};                                                                                \
        }                                                                                             \
        return _##CallbackStem.Add(AdListeners<Delegate>::Guard(#CallbackStem, std::move(callback))); \
    }                                                                                                 \
    bool Unsubscribe##SubscribeStem(engine::EventToken token) override {                              \
        return EventsEnabled() && _##CallbackStem.Remove(token);                                      \
    }                                                                                                 \
    void Callback##CallbackStem Parameters override {                                                 \
        if (EventsEnabled()) {                                                                        \
            _##CallbackStem.Invoke Arguments;                                                         \
        }                                                                                             \
    }                                                                                                 \
                                                                                                      \
private:                                                                                              \
    AdListeners<Delegate>::List _##CallbackStem;                                                      \
                                                                                                      \
public:
    NORVO_AD_EVENTS(QUENDLE_AD_HUB_EVENT)
#undef QUENDLE_AD_HUB_EVENT

    engine::EventToken SubscribeImpressionDataEvent(ImpressionDataEventCallback callback) override;
    bool UnsubscribeImpressionDataEvent(engine::EventToken token) override;
    void DispatchImpressionDataEvent(const AdImpressionData& data) override;

    engine::EventToken SubscribeAdProviderEvent(AdProviderEventType type,
                                                OnAdProviderEventSent callback) override;
    bool UnsubscribeAdProviderEvent(AdProviderEventType type, engine::EventToken token) override;
    void DispatchAdProviderEvent(AdProviderEventType type,
                                 const std::vector<std::string>& eventData) override;

protected:
    // Reads the switch; logs the events warning when it is off.
    bool EventsEnabled() const;
    bool AdsEnabled() const {
        return _enabled();
    }

private:
    // The listeners of one ad-provider event type.
    class AdProviderEvent final {
    public:
        engine::EventToken Add(OnAdProviderEventSent callback);
        bool Remove(engine::EventToken token) { return _gameEventListeners.Remove(token); }
        void Dispatch(const std::vector<std::string>& eventData) const;

    private:
        engine::ConcurrentEvent<const std::vector<std::string>&> _gameEventListeners;
    };

    AdProviderEvent* ProviderEvent(AdProviderEventType type);
    bool ProviderEventsEnabled() const;

    std::function<bool()> _enabled;
    std::array<std::unique_ptr<AdProviderEvent>, 1> _adProviderEventCache;
    AdListeners<ImpressionDataEventCallback>::List _impressionDataEvent;
};

}  // namespace norvo
