#pragma once

#include <string>
#include <string_view>

#include "framework/core/ConsentTypes.h"
#include "framework/core/IModule.h"
#include "framework/core/UIEvent.h"

namespace engine {
class Canvas;
}

namespace norvo {

class IUISettings {
public:
    virtual ~IUISettings() = default;
};

// The UI module: the framework's UI event bus, its panels and screens, and the consent pop-ups.
class IUIManager : public virtual IModule {
public:
    virtual void SubscribeUIEvent(UIEventType eventType, OnEventSent callback) = 0;
    virtual void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) = 0;
    virtual void DispatchUIEvent(UIEventType eventType, const UIEventData& eventData) = 0;
    virtual void OpenPopupPageByName(std::string_view popupName, engine::Canvas* parentCanvas) = 0;
    virtual void OpenNewConsentPopUp(bool shouldShowNativePopUp) = 0;
    virtual void OpenConsentManagementPopup(ConsentChangeReason reason) = 0;
    virtual void OpenConsentPopupPageByName(std::string_view resourceName) = 0;
    virtual void ShowRetryScreen(int score) = 0;
    virtual void ShowRetryScreen(int score, const std::string& retryButtonText,
                                 const std::string& rejectButtonText) = 0;
    virtual void ShowNoScoreRetryScreen(const std::string& retryButtonText,
                                        const std::string& rejectButtonText) = 0;
    virtual void ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                                  bool rewardedWatched, bool skip, float autoCloseSeconds) = 0;
    virtual void MultiplyReward(int multiplier) = 0;
    virtual void CollectReward() = 0;
};

}  // namespace norvo
