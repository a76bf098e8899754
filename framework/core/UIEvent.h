#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/HandlerKey.h"

namespace norvo {

// The events of the framework's UI bus; scene buttons raise them, framework modules listen.
enum class UIEventType : std::uint8_t {
    None = 0,
    OnSettingsButtonClicked = 1,
    OnSoundButtonClicked = 2,
    OnVibrationButtonClicked = 3,
    OnGDPRButtonClicked = 4,
    OnNoAdsButtonClicked = 5,
    OnRestorePurchaseButtonClicked = 6,
    OnShopButtonClicked = 7,
    OnGiftButtonClicked = 8,
    OnChallengesButtonClicked = 9,
    OnRankingButtonClicked = 10,
    OnOpenPopup = 11,
    OnRateUsButtonClicked = 12,
    OnGameOver = 13,
    OnRewardedAdButtonClicked = 14,
    OnConsentPopupOpened = 15,
};
inline constexpr int UIEventTypeCount = 16;

using UIEventData = std::vector<std::string>;

// A bus listener. It is named by its target object and handler, so two subscriptions of the same
// pair are two entries and an unsubscribe of that pair finds them.
struct OnEventSent {
    engine::HandlerKey key;
    std::function<void(const UIEventData&)> handler;

    template <class T>
    static OnEventSent Of(T* target, void (T::*method)(const UIEventData&)) {
        return {engine::HandlerKey::Of(target, method),
                [target, method](const UIEventData& data) { (target->*method)(data); }};
    }
};

// The listeners of one event type, called in subscription order. A listener's exception ends the
// dispatch and reaches the dispatcher.
class UIEvent {
public:
    UIEvent& operator+(OnEventSent listener) {
        Add(std::move(listener));
        return *this;
    }
    UIEvent& operator-(const OnEventSent& listener) {
        Remove(listener);
        return *this;
    }

    void Add(OnEventSent listener) { uiEventListeners.push_back(std::move(listener)); }

    // Takes out the most recently added listener equal to this one, if any.
    void Remove(const OnEventSent& listener) {
        for (auto it = uiEventListeners.rbegin(); it != uiEventListeners.rend(); ++it) {
            if (it->key == listener.key) {
                uiEventListeners.erase(std::next(it).base());
                return;
            }
        }
    }

    void Dispatch(const UIEventData& eventData) const {
        const std::vector<OnEventSent> listeners = uiEventListeners;
        for (const OnEventSent& listener : listeners) {
            listener.handler(eventData);
        }
    }

    std::vector<OnEventSent> uiEventListeners;
};

}  // namespace norvo
