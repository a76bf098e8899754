#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "framework/core/GameState.h"
#include "framework/core/IUIManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/UIModule.h"
#include "framework/economy_ui/ui/UINavigationTarget.h"
#include "framework/economy_ui/ui/UIResultScreen.h"
#include "framework/economy_ui/ui/UIRetryScreen.h"
#include "framework/economy_ui/ui/UIRewardEntry.h"
#include "framework/economy_ui/ui/UIShopPanel.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace norvo {

// The framework's UI module: the UI event bus, the consent pop-ups on two canvases of its own
// with the count of tracking-consent openings, the panels switched by game state, and the
// forwarding to the result and retry screens. Scene screens and panels register themselves while
// their scene holds them; with none registered those operations do nothing.
class UIManager : public ModuleBase<IUISettings>, public IUIManager, public UIModule {
public:
    static constexpr const char* PopUpOpenCountKey = "_norvo_att_popup_open_count";
    static constexpr const char* ConsentPopupContentKey = "norvoConsentPopupContent";

    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager() override;

    // The host's UI module when it is this one, else null.
    static UIManager* Current();

    void Initialize(std::shared_ptr<IUISettings> settings) override;
    // The module step has finished: panels follow the game state from now on, and the module completes.
    void OnModulesLoaded();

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

    // A panel switched by game state from now on, in the order the panels woke.
    void AddNavigationTarget(UINavigationTarget* target) { navigationTargets.emplace_back(target); }
    void SwitchToState(GameState state);
    // The UI pop-up item of that name, or none.
    ContentItemRef PopupItem(std::string_view name) const;
    // A scene's screens, as they wake; a destroyed one reads as none.
    void SetRetryScreen(UIRetryScreen* screen) { retryScreen = screen; }
    UIRetryScreen* RetryScreen() const { return retryScreen.Get(); }
    void SetResultScreen(UIResultScreen* screen) { resultScreen = screen; }
    void SetRewardEntry(UIRewardEntry* entry) { rewardEntry = entry; }
    void SetShopPanel(UIShopPanel* panel) { shopPanel = panel; }

    // The banner canvas made from the global configuration's template on first use.
    void ShowBannerCanvas();
    void HideBannerCanvas();
    void ToggleBannerCanvas(bool bannerVisibility);

    int GetPopUpOpenCount();
    void SetPopUpOpenCount(int count);

private:
    // The cached pop-up of that resource on its canvas, made on first use; null when the
    // template is missing.
    void BuildPopupNameCache();
    engine::GameObject* ConsentPopup(std::string_view resourceName, const char* canvasName,
                                     engine::ObjectRef<engine::Canvas>& canvas);

    std::map<UIEventType, UIEvent> uiEventCache;
    std::map<std::string, ContentItemRef, std::less<>> popupNameCache;
    std::map<std::string, engine::ObjectRef<engine::GameObject>, std::less<>> _consentPopupCache;
    bool _consentPopupEventWaiter = false;
    bool initCompleted = false;
    engine::ObjectRef<UIRetryScreen> retryScreen;
    engine::ObjectRef<UIResultScreen> resultScreen;
    engine::ObjectRef<UIShopPanel> shopPanel;
    engine::ObjectRef<UIRewardEntry> rewardEntry;
    std::vector<engine::ObjectRef<UINavigationTarget>> navigationTargets;
    engine::ObjectRef<engine::Canvas> consentCanvas;
    engine::ObjectRef<engine::Canvas> newConsentCanvas;
    engine::ObjectRef<engine::GameObject> bannerCanvas;
    engine::EventToken _stepListener;
    engine::EventToken _stateListener;
};

}  // namespace norvo
