#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/meta/popups/Popup.h"
#include "game/records/ProductTypes.h"
#include "game/store/PurchaseController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace quendle {

// What both membership offers share: the reward texts, the weekly pack's purchase with its
// spinner, the purchase outcome, the close and the three links to the studio's pages. Each offer
// fills its own price texts from the store, and the infinite-life text, whose duration wording
// belongs to the game's clock above this library.
class SubscriptionBaseOfferPopup : public Popup {
public:
    static constexpr int InfiniteLifeRewardMinutes = 60;
    static constexpr int GoldRewardAmount = 200;
    static constexpr const char* WeeklyProductId = "quendle.subscriptionweekly1";
    static constexpr const char* WeeklyFallbackPrice = "$3.99";
    static constexpr const char* WeeklyPriceTemplate = "3 days free trial, then {0} per week";
    static constexpr std::string_view SubscriptionTermsPath = "/subscription-term-2";
    static constexpr std::string_view TermsOfServicePath = "/term-of-service";
    static constexpr std::string_view PrivacyPolicyPath = "/privacy";

    // Scene data.
    engine::ObjectRef<engine::Text> _noAdsRewardDescText;
    engine::ObjectRef<engine::Text> _infiniteLifeRewardDescText;
    engine::ObjectRef<engine::Text> _goldRewardDescText;
    engine::ObjectRef<engine::Text> _subscriptionTermsText;
    engine::ObjectRef<engine::Text> _subscribeWeeklyDescText;
    engine::ObjectRef<engine::Text> _policyText;
    engine::ObjectRef<engine::Button> _subscribeWeeklyButton;
    engine::ObjectRef<engine::Button> _closeButton;
    engine::ObjectRef<engine::GameObject> _preloader;
    // The studio's site, whose pages the links open.
    std::string _siteUrl;

    void Awake() override;
    void OnDestroy() override;
    void ArrangePopup(PopupArgs& popupArgs) override;

    virtual void InitializeVariables();
    virtual void UpdateRewardTexts();
    virtual void UpdatePriceTexts() = 0;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    void OnSubscribeWeeklyButtonClicked();
    void OnCloseButtonClicked();
    void OnSubscriptionTermsButtonClicked();
    void OnTermsOfServiceButtonClicked();
    void OnPrivacyPolicyButtonClicked();

    bool IsSubscribeButtonClicked() const { return _subscribeButtonClicked; }

    // "{0}" (and "{1}", "{2}") of a template replaced by the values in order.
    static std::string FormatText(std::string text, std::initializer_list<std::string_view> values);

protected:
    // Click sound, spinner, then the store's purchase of the pack.
    void Subscribe(ProductTypes pack);
    // The store's price text of the product, or the fallback while the store has none.
    std::string PriceText(const char* productId, const char* fallback) const;
    void ShowPreloader();
    void HidePreloader();

    engine::ObjectRef<PurchaseController> _purchaseController;

private:
    void OnPurchaseItemSucceed();
    void Close();

    std::function<void()> _onSubscribe;
    std::function<void()> _onClose;
    bool _subscribeButtonClicked = false;
    bool _closing = false;
    engine::EventToken _initializedToken;
    engine::EventToken _succeedToken;
    engine::EventToken _failedToken;
};

}  // namespace quendle
