#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/IUIManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/UIModule.h"

namespace norvo {

// The UI module of a build without the UI library (framework/economy_ui/ui, whose installer
// replaces it): the event bus works, and each pop-up or screen call is logged and opens nothing,
// so a fresh install's consent request is never shown.
class StandInUIManager : public ModuleBase<IUISettings>, public IUIManager, public UIModule {
public:
    void SubscribeUIEvent(UIEventType eventType, OnEventSent callback) override;
    void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) override;
    void DispatchUIEvent(UIEventType eventType, const UIEventData& eventData) override;
    void OpenPopupPageByName(std::string_view popupName, engine::Canvas* parentCanvas) override;
    void OpenNewConsentPopUp(bool shouldShowNativePopUp) override;
    void OpenConsentManagementPopup(ConsentChangeReason reason) override;
    void OpenConsentPopupPageByName(std::string_view resourceName) override;
    void ShowRetryScreen(int score) override;
    void ShowRetryScreen(int score, const std::string& retryButtonText,
                         const std::string& rejectButtonText) override;
    void ShowNoScoreRetryScreen(const std::string& retryButtonText,
                                const std::string& rejectButtonText) override;
    void ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                          bool rewardedWatched, bool skip, float autoCloseSeconds) override;
    void MultiplyReward(int multiplier) override;
    void CollectReward() override;

private:
    std::map<UIEventType, UIEvent> _events;
};

}  // namespace norvo
