/*
 * Answers whether a context key is known and fits the running device, and runs the UI event bus as
 * one listener list per event type. Subscribing, unsubscribing and dispatching share one map, so
 * an event reaches just the listeners filed under its type. The pop-up, screen and reward calls
 * ignore their arguments and write one log line each.
 */
#include "framework/core/UIManager.h"

#include <algorithm>
#include <string>

#include "device/platform_info/DevicePlatform.h"
#include "engine/log/Log.h"

namespace norvo {

// An exact, case-sensitive match on the four names. Numbers are refused, so "0" is not valid here.
bool UIManager::IsValidContext(std::string_view contextKey) {
    return std::find(ContextKeyNames.begin(), ContextKeyNames.end(), contextKey) != ContextKeyNames.end();
}

bool UIManager::IsCurrentContext(std::string_view contextKey) {
    const device::DevicePlatform& device = device::DevicePlatform::Current();
    const auto modelHas = [&](std::string_view part) {
        // Looks for part of the model string, so a model such as SM-G973F fits Galaxy_S10.
        return device.deviceModel.find(part) != std::string::npos;
    };
    if (contextKey == "AndroidDefault") {
        return device.IsAndroid();
    }
    if (contextKey == "Galaxy_S10") {
        return device.IsAndroid() && modelHas("SM-G973");
    }
    if (contextKey == "IOSDefault") {
        return device.IsIOS();
    }
    if (contextKey == "IOS_X") {
        return device.IsIOS() && (modelHas("iPhone10,3") || modelHas("iPhone10,6"));
    }
    return false;
}

void UIManager::SubscribeUIEvent(UIEventType eventType, OnEventSent callback) {
    _events[eventType].Add(std::move(callback));
}

void UIManager::UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) {
    _events[eventType].Remove(callback);
}

// A type without subscribers gets an empty list from the map and calls nothing. The listeners are
// copied before the first call, so one may subscribe or unsubscribe while it runs; the change
// counts from the next dispatch.
void UIManager::DispatchUIEvent(UIEventType eventType, const UIEventData& eventData) {
    _events[eventType].Dispatch(eventData);
}

namespace {
void LogMissing(std::string_view operation) {
    engine::Log::Info("[NORVO] UIManager." + std::string(operation) + ": the UI module is not in this build");
}
}  // namespace

void UIManager::OpenPopupPageByName(std::string_view, engine::Canvas*) {
    LogMissing("OpenPopupPageByName");
}
void UIManager::OpenNewConsentPopUp(bool) {
    LogMissing("OpenNewConsentPopUp");
}
void UIManager::OpenConsentManagementPopup(ConsentChangeReason) {
    LogMissing("OpenConsentManagementPopup");
}
void UIManager::OpenConsentPopupPageByName(std::string_view) {
    LogMissing("OpenConsentPopupPageByName");
}
void UIManager::ShowRetryScreen(int) {
    LogMissing("ShowRetryScreen");
}
void UIManager::ShowRetryScreen(int, const std::string&, const std::string&) {
    LogMissing("ShowRetryScreen");
}
void UIManager::ShowNoScoreRetryScreen(const std::string&, const std::string&) {
    LogMissing("ShowNoScoreRetryScreen");
}
void UIManager::ShowResultScreen(int, int, int, bool, bool, bool, float) {
    LogMissing("ShowResultScreen");
}
void UIManager::MultiplyReward(int) {
    LogMissing("MultiplyReward");
}
void UIManager::CollectReward() {
    LogMissing("CollectReward");
}

}  // namespace norvo
