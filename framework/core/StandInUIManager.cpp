#include "framework/core/StandInUIManager.h"

#include <string>

#include "engine/log/Log.h"

namespace norvo {

void StandInUIManager::SubscribeUIEvent(UIEventType eventType, OnEventSent callback) {
    _events[eventType].Add(std::move(callback));
}

void StandInUIManager::UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) {
    _events[eventType].Remove(callback);
}

void StandInUIManager::DispatchUIEvent(UIEventType eventType, const UIEventData& eventData) {
    _events[eventType].Dispatch(eventData);
}

namespace {
void LogMissing(std::string_view operation) {
    engine::Log::Info("[NORVO] UIManager." + std::string(operation) +
                      ": the UI library is not in this build");
}
}  // namespace

void StandInUIManager::OpenPopupPageByName(std::string_view, engine::Canvas*) {
    LogMissing("OpenPopupPageByName");
}
void StandInUIManager::OpenNewConsentPopUp(bool) {
    LogMissing("OpenNewConsentPopUp");
}
void StandInUIManager::OpenConsentManagementPopup(ConsentChangeReason) {
    LogMissing("OpenConsentManagementPopup");
}
void StandInUIManager::OpenConsentPopupPageByName(std::string_view) {
    LogMissing("OpenConsentPopupPageByName");
}
void StandInUIManager::ShowRetryScreen(int) {
    LogMissing("ShowRetryScreen");
}
void StandInUIManager::ShowRetryScreen(int, const std::string&, const std::string&) {
    LogMissing("ShowRetryScreen");
}
void StandInUIManager::ShowNoScoreRetryScreen(const std::string&, const std::string&) {
    LogMissing("ShowNoScoreRetryScreen");
}
void StandInUIManager::ShowResultScreen(int, int, int, bool, bool, bool, float) {
    LogMissing("ShowResultScreen");
}
void StandInUIManager::MultiplyReward(int) {
    LogMissing("MultiplyReward");
}
void StandInUIManager::CollectReward() {
    LogMissing("CollectReward");
}

}  // namespace norvo
