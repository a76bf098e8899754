/*
 * Runs what the membership offers share: filling labels, starting a purchase and closing once it
 * succeeds. Awake finds the purchase controller, writes the texts and subscribes to its events; a
 * subscribe button then raises the spinner and buys, and the success or failure event takes the
 * spinner down again. _subscribeButtonClicked ties the two halves together, since a success counts
 * only while it is set. OnDestroy removes the event handlers.
 */
#include "game/store/SubscriptionBaseOfferPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/SubscriptionOfferPopupArgs.h"

namespace quendle {

// Replaces each occurrence of "{n}" with the nth value and leaves marks that have no value. The
// search resumes after the inserted text, so a value containing its own mark cannot loop forever:
// "{0} Gold Everyday" with "200" is searched again from position 3.
std::string SubscriptionBaseOfferPopup::FormatText(std::string text,
                                                   std::initializer_list<std::string_view> values) {
    int index = 0;
    for (std::string_view value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

// The controller has to be found first: the price texts read it and RegisterEvents subscribes to
// it. Without one, PriceText returns its fallbacks.
void SubscriptionBaseOfferPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _purchaseController = locator->PurchaseController;
    }
    InitializeVariables();
    RegisterEvents();
}

void SubscriptionBaseOfferPopup::OnDestroy() {
    UnregisterEvents();
}

void SubscriptionBaseOfferPopup::ArrangePopup(PopupArgs& popupArgs) {
    if (auto* args = dynamic_cast<SubscriptionOfferPopupArgs*>(&popupArgs)) {
        _onSubscribe = args->OnSubscribe;
    }
    _onClose = popupArgs.OnPopupClose;
}

void SubscriptionBaseOfferPopup::InitializeVariables() {
    _subscribeButtonClicked = false;
    UpdateRewardTexts();
    UpdatePriceTexts();
}

void SubscriptionBaseOfferPopup::UpdateRewardTexts() {
    if (_noAdsRewardDescText) {
        _noAdsRewardDescText->SetText("Remove ADS");
    }
    if (_goldRewardDescText) {
        _goldRewardDescText->SetText(FormatText("{0} Gold Everyday", {std::to_string(GoldRewardAmount)}));
    }
}

// The handlers capture this, so their tokens are kept for UnregisterEvents to remove when the
// popup is destroyed. The first handler rewrites the prices if the store becomes ready while the
// offer is open.
void SubscriptionBaseOfferPopup::RegisterEvents() {
    PurchaseController* purchases = _purchaseController.Get();
    if (purchases == nullptr) {
        return;
    }
    _initializedToken = purchases->OnPurchaseInitialized.Add([this] { UpdatePriceTexts(); });
    _succeedToken = purchases->OnPurchaseItemSucceed.Add(
        [this](ProductTypes, const std::string&, const std::string&, const std::string&, const std::string&,
               double, bool) { OnPurchaseItemSucceed(); });
    _failedToken = purchases->OnPurchaseItemFailed.Add([this](StoreFailureReason) { HidePreloader(); });
}

void SubscriptionBaseOfferPopup::UnregisterEvents() {
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseInitialized.Remove(_initializedToken);
        purchases->OnPurchaseItemSucceed.Remove(_succeedToken);
        purchases->OnPurchaseItemFailed.Remove(_failedToken);
    }
}

std::string SubscriptionBaseOfferPopup::PriceText(const char* productId, const char* fallback) const {
    const PurchaseController* purchases = _purchaseController.Get();
    std::string price = purchases != nullptr ? purchases->GetProductPriceString(productId) : std::string();
    // An empty price, whether from a missing controller or from one that has none to give, is
    // replaced by the fallback.
    return price.empty() ? std::string(fallback) : price;
}

void SubscriptionBaseOfferPopup::ShowPreloader() {
    _subscribeButtonClicked = true;
    if (_preloader) {
        _preloader->SetActive(true);
    }
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(false);
    }
}

void SubscriptionBaseOfferPopup::HidePreloader() {
    if (_preloader) {
        _preloader->SetActive(false);
    }
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(true);
    }
    _subscribeButtonClicked = false;
}

void SubscriptionBaseOfferPopup::Subscribe(ProductTypes pack) {
    PlayClickButtonAudio();
    // Raised before the purchase starts, because a success reported from inside BuyProduct would
    // be ignored if the flag were not yet set.
    ShowPreloader();
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->BuyProduct(pack);
    }
}

void SubscriptionBaseOfferPopup::OnSubscribeWeeklyButtonClicked() {
    Subscribe(ProductTypes::SubscriptionPackWeekly1);
}

// Whatever was bought: the store reports one purchase at a time, and this popup's spinner says
// the player is waiting for one.
void SubscriptionBaseOfferPopup::OnPurchaseItemSucceed() {
    if (!_subscribeButtonClicked) {
        return;
    }
    if (_onSubscribe) {
        _onSubscribe();
    }
    HidePreloader();
    Close();
}

void SubscriptionBaseOfferPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    // Clears the flag too, so a purchase that succeeds while the popup is hiding no longer runs
    // _onSubscribe.
    HidePreloader();
    Close();
}

// The close action tells the membership button that an offer closed; a second close while the
// first is hiding would tell it twice.
void SubscriptionBaseOfferPopup::Close() {
    if (_closing) {
        return;
    }
    _closing = true;
    ClosePopup(true, _onClose);
}

void SubscriptionBaseOfferPopup::OnSubscriptionTermsButtonClicked() {
    // Plain concatenation: the slash between site and page has to come from one of the two.
    engine::Display::OpenURL(_siteUrl + std::string(SubscriptionTermsPath));
}

void SubscriptionBaseOfferPopup::OnTermsOfServiceButtonClicked() {
    engine::Display::OpenURL(_siteUrl + std::string(TermsOfServicePath));
}

void SubscriptionBaseOfferPopup::OnPrivacyPolicyButtonClicked() {
    engine::Display::OpenURL(_siteUrl + std::string(PrivacyPolicyPath));
}

}  // namespace quendle
