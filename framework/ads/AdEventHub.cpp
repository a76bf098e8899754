/*
 * Delivers ad events to subscribed listeners and puts the provider channel behind a switch that is
 * read anew at each call. Impression data bypasses the switch, while the provider calls first ask
 * ProviderEventsEnabled and then pick the list of the type. Listeners are wrapped by Guard before
 * they are stored, so an exception ends in ReportThrow and not in the code that raised the event.
 */
#include "framework/ads/AdEventHub.h"

#include "engine/log/Log.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {

void ReportThrow(std::string_view stem, std::string_view what) {
    engine::Log::Error("[AD MANAGEMENT] A listener of " + std::string(stem) + " failed (" +
                       std::string(what) + "); the later listeners still get the event");
}

AdEventHub::AdEventHub()
    : _enabled([] {
          // Looked up at each call, so a host created after the hub, or a changed setting, takes
          // effect without a new subscription.
          const NorvoGameManager* host = NorvoGameManager::Instance();
          return host != nullptr && host->NorvoGlobalConfig().advertisementEnabled;
      }) {
    // Filled up front, so a null from ProviderEvent means a type beyond the array.
    for (auto& event : _adProviderEventCache) {
        event = std::make_unique<AdProviderEvent>();
    }
}

bool AdEventHub::EventsEnabled() const {
    if (_enabled()) {
        return true;
    }
    engine::Log::Warning(
        "[AD MANAGEMENT] Ad Management Disabled, ad manager events are disabled at the moment.");
    return false;
}

bool AdEventHub::ProviderEventsEnabled() const {
    if (_enabled()) {
        return true;
    }
    engine::Log::Warning(
        "[AD MANAGEMENT] Ad Management Disabled, ad provider events are disabled at the moment.");
    return false;
}

engine::EventToken AdEventHub::SubscribeImpressionDataEvent(ImpressionDataEventCallback callback) {
    // Guard keeps the name as a view, so it has to outlive the subscription; a literal does.
    return _impressionDataEvent.Add(
        AdListeners<ImpressionDataEventCallback>::Guard("ImpressionDataEvent", std::move(callback)));
}

bool AdEventHub::UnsubscribeImpressionDataEvent(engine::EventToken token) {
    return _impressionDataEvent.Remove(token);
}

void AdEventHub::DispatchImpressionDataEvent(const AdImpressionData& data) {
    // The list passes the record by value: each listener gets a copy of its own.
    _impressionDataEvent.Invoke(data);
}

AdEventHub::AdProviderEvent* AdEventHub::ProviderEvent(AdProviderEventType type) {
    const auto index = static_cast<std::size_t>(type);
    // One slot exists, so index 0 gives its list and index 1 gives null, which the callers treat
    // as nothing to do.
    return index < _adProviderEventCache.size() ? _adProviderEventCache[index].get() : nullptr;
}

engine::EventToken AdEventHub::SubscribeAdProviderEvent(AdProviderEventType type,
                                                        OnAdProviderEventSent callback) {
    AdProviderEvent* event = ProviderEventsEnabled() ? ProviderEvent(type) : nullptr;
    return event != nullptr ? event->Add(std::move(callback)) : engine::EventToken{};
}

bool AdEventHub::UnsubscribeAdProviderEvent(AdProviderEventType type, engine::EventToken token) {
    // With the switch off the removal is refused and the listener stays, to be called again once
    // the switch is on.
    AdProviderEvent* event = ProviderEventsEnabled() ? ProviderEvent(type) : nullptr;
    return event != nullptr && event->Remove(token);
}

void AdEventHub::DispatchAdProviderEvent(AdProviderEventType type,
                                         const std::vector<std::string>& eventData) {
    if (AdProviderEvent* event = ProviderEventsEnabled() ? ProviderEvent(type) : nullptr) {
        event->Dispatch(eventData);
    }
}

engine::EventToken AdEventHub::AdProviderEvent::Add(OnAdProviderEventSent callback) {
    return _gameEventListeners.Add(
        AdListeners<OnAdProviderEventSent>::Guard("AdProviderEvent", std::move(callback)));
}

void AdEventHub::AdProviderEvent::Dispatch(const std::vector<std::string>& eventData) const {
    _gameEventListeners.Invoke(eventData);
}

}  // namespace norvo
