#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ConsentTypes.h"
#include "framework/core/GlobalUIConfigurations.h"
#include "framework/core/IModule.h"
#include "framework/core/UIEvent.h"

namespace engine {
class Canvas;
}

namespace norvo {

// The UI module's settings: the global configuration, the preview phone and the UI pop-up and
// panel items. The id getters answer copies; the id setters keep the caller's list.
class IUISettings {
public:
    virtual ~IUISettings() = default;
    virtual GlobalUIConfigurations* GetGlobalConfig() = 0;
    virtual const std::string& GetSettingsName() const = 0;
    virtual const MobileDeviceSpecs* GetMobileDevice() = 0;
    virtual MobileDeviceType GetMobileDeviceType() const = 0;
    virtual std::vector<int> GetUIPanelItemIds() const = 0;
    // An id already listed moves to the end.
    virtual void AddUIPanelItem(int newItemId) = 0;
    virtual void DeleteUIPanelItem(int itemId) = 0;
    virtual void SetUIPanelItems(const ContentItemList& items) = 0;
    virtual void SetUIPanelItemIds(std::shared_ptr<std::vector<int>> ids) = 0;
    virtual std::vector<int> GetUIPopupItemIds() const = 0;
    virtual void AddUIPopupItem(int newItemId) = 0;
    virtual void DeleteUIPopupItem(int itemId) = 0;
    virtual void SetUIPopupItems(const ContentItemList& items) = 0;
    virtual void SetUIPopupItemIds(std::shared_ptr<std::vector<int>> ids) = 0;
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
