#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/IUIManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and the event bus,
// so it never completes; its pop-ups and screens do not open (each call is logged).
class UIManager : public ModuleBase<IUISettings>, public IUIManager {
public:
    static constexpr std::string_view ModuleKey = "ui-module";

    enum class SupportedContextKeys { AndroidDefault = 0, Galaxy_S10 = 1, IOSDefault = 2, IOS_X = 3 };
    static constexpr std::array<std::string_view, 4> ContextKeyNames{"AndroidDefault", "Galaxy_S10",
                                                                     "IOSDefault", "IOS_X"};
    static bool IsValidContext(std::string_view contextKey);
    // Android devices fit AndroidDefault, and a Galaxy S10 also Galaxy_S10; iOS devices fit
    // IOSDefault, and an iPhone X also IOS_X.
    static bool IsCurrentContext(std::string_view contextKey);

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
