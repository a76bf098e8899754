/*
 * Declares the shop screen as one component that holds its offers grouped by an integer key, plus
 * the open tab, the page within it and the offer on the podium. Tab and page changes decide which
 * tiles show, while ShowOffer and the purchase handler work on the single selected offer. The ad
 * flags and the two event tokens carry the state of a rewarded ad between callbacks and Update.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "framework/content/NorvoContentItem.h"
#include "framework/core/UIEvent.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace norvo {

// The framework's shop: one tab per shop category, a page of offer tiles at a time, the selected
// offer with its price on a podium, purchase then activation of the bought item, and a fixed
// reward for a rewarded ad, granted only when the ad reports the reward.
class UIShopPanel final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void InitializeShopPanel();
    void OpenShop(const UIEventData& eventData);
    // An index outside the tabs leaves tab, page and tiles as they were. The open tab's own index
    // keeps the page, and another tab starts at page 0.
    void ChangeToTab(int tabIndex);
    // Counts offers that get no tile too: six offers at two per page give 3 pages.
    int PageCount() const;
    // Wraps from the last page to page 0, as the previous-page handler wraps from 0 to the last.
    void OnNextPageClicked();
    void OnPreviousPageClicked();
    void OnRewardedAdButtonClicked();
    void OnPurchaseButtonClicked();
    void ShowOffer(const ContentItemRef& offer);

    // Returns a reference to the member, so a caller that must keep the offer across a later
    // selection needs a copy.
    const ContentItemRef& SelectedOffer() const { return selectedOffer; }
    int CurrentPageIndex() const { return currentPageIndex; }
    int SelectedTabIndex() const { return selectedTabIndex; }
    bool IsInitialized() const { return initialized; }

    bool showPreviewForLockedItems = true;
    bool showIconsForTabs = false;
    int itemPerPage = 1;
    std::string tabEntryPrefab;
    engine::Transform* tabHeaderContainer = nullptr;
    std::string offerItemPrefab;
    engine::Transform* offerContainer = nullptr;
    engine::Image* selectedItemImage = nullptr;
    engine::Image* selectedItemCostIcon = nullptr;
    engine::Text* selectedItemCostText = nullptr;
    engine::Button* purchaseButton = nullptr;
    engine::Image* purchasedImage = nullptr;
    engine::Button* rewardedAdButton = nullptr;
    engine::RectTransform* shopContentPanel = nullptr;
    engine::RectTransform* backButtonTransform = nullptr;
    engine::RectTransform* itemPodium = nullptr;
    int adRewardID = 0;
    int rewardAmount = 0;
    engine::Image* rewardItemIcon = nullptr;
    engine::Text* rewardItemAmount = nullptr;
    std::string pageIndicatorPrefab;
    engine::RectTransform* pageIndicatorContainer = nullptr;

private:
    bool HasSelectedTab() const;
    void OpenSelectedTab();
    void UpdatePageIndicators();
    void StartAnimations();
    void UnsubscribeAd();
    void AddDebugCurrency();

    std::map<int, ContentItemList> categorizedOffers;
    int selectedTabIndex = 0;
    std::vector<int> tabCategories;
    int currentPageIndex = 0;
    bool waitingForAdDismissal = false;
    bool adFinished = false;
    bool rewardGained = false;
    bool initialized = false;
    ContentItemRef selectedOffer;
    // Empty is a third state, distinct from a stored false.
    std::optional<bool> _debugKeys;
    engine::EventToken _rewardedListener;
    engine::EventToken _finishedListener;
};

}  // namespace norvo
