/*
 * Sorts the shop's offers by category into tabs, lays the open tab out as pages of tiles, and
 * drives purchases, the rewarded ad and a debug currency key. InitializeShopPanel fills
 * tabCategories and categorizedOffers once; a tab's index is its category's place in
 * tabCategories. Changing the tab, turning a page and completing a purchase rebuild the tiles
 * through OpenSelectedTab, which picks an offer for ShowOffer. That offer becomes selectedOffer,
 * the one the purchase button buys. The ad listeners only raise flags, and Update acts on them.
 */
#include "framework/economy_ui/ui/UIShopPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/DevelopmentBuild.h"
#include "framework/core/InventoryData.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/economy_ui/ui/UIFramework.h"
#include "framework/economy_ui/ui/UIManager.h"
#include "framework/economy_ui/ui/UIShopOfferItem.h"
#include "framework/economy_ui/ui/UIShopTab.h"
#include "framework/platform/NorvoSettings.h"

namespace norvo {
namespace {

// Colour channels run from 0 to 1: the current page's dot is the darker one at about 0.35, the
// others are at about 0.64.
constexpr float CurrentDotGrey = 89.0f / 255.0f;
constexpr float OtherDotGrey = 164.0f / 255.0f;
constexpr int DebugCurrencyID = 1;
constexpr int DebugCurrencyAmount = 1000;

void SetScale(engine::Component* part, float scale) {
    if (part != nullptr) {
        part->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void ClearChildren(engine::Transform* container) {
    if (container != nullptr) {
        NorvoExtensions::DestroyAllChildrenImmediate(container->GetGameObject());
    }
}

// Null when there is no container or it carries no ToggleGroup; the toggles are then given no
// group.
engine::ToggleGroup* GroupOf(engine::Transform* container) {
    return container != nullptr ? container->GetGameObject().GetComponent<engine::ToggleGroup>() : nullptr;
}

// Offers without a category detail fall into category 0 and so share one tab.
int CategoryOf(const NorvoContentItem& offer) {
    const ShopCategoryDetail* category = offer.GetDetail<ShopCategoryDetail>();
    return category != nullptr ? category->categoryId : 0;
}

bool IsUnlocked(IGameEconomicsManager& economy, const NorvoContentItem& offer) {
    // Only the sign counts: a date above zero means unlocked, and it is not compared with the
    // present time.
    return economy.GetOfferUnlockDate(offer) > 0;
}

// Read only: looking an item up by id in the record would add an entry for an item not owned.
bool IsItemActive(const InventoryData* inventory, int itemId) {
    if (inventory == nullptr) {
        return false;
    }
    // The first entry with the id decides; an item that is not in the inventory counts as not
    // active.
    for (const InventoryEntry& entry : inventory->Inventory()) {
        if (entry.itemID == itemId) {
            return entry.active;
        }
    }
    return false;
}

}  // namespace

void UIShopPanel::Awake() {
    if (UIManager* ui = UIManager::Current()) {
        ui->SetShopPanel(this);
    }
}

void UIShopPanel::OnDestroy() {
    // The ad listeners hold a plain pointer to this panel, so they must be gone before it is.
    UnsubscribeAd();
    const NorvoGameManager* host = UIFramework::Host();
    // The shop button event is subscribed during initialization, so there is nothing to remove if
    // that did not happen. The host may also be gone by now.
    if (IUIManager* ui = host != nullptr ? host->UIManager() : nullptr; ui != nullptr && initialized) {
        ui->UnsubscribeUIEvent(UIEventType::OnShopButtonClicked,
                               OnEventSent::Of(this, &UIShopPanel::OpenShop));
    }
}

void UIShopPanel::InitializeShopPanel() {
    const NorvoGameManager* host = UIFramework::Host();
    IUIManager* ui = host != nullptr ? host->UIManager() : nullptr;
    IGameEconomicsManager* economy = UIFramework::Economy();
    const IGameModManager* gameMod = UIFramework::GameMod();
    // A missing module leaves initialized false, so a later call, such as the one in OpenShop,
    // tries again. Once it has succeeded, further calls return here and do not subscribe twice.
    if (initialized || ui == nullptr || economy == nullptr || gameMod == nullptr) {
        return;
    }
    ui->SubscribeUIEvent(UIEventType::OnShopButtonClicked, OnEventSent::Of(this, &UIShopPanel::OpenShop));
    if (const RewardContentItem* reward = gameMod->GetRewardItem(adRewardID)) {
        const ContentItemRef rewarded = gameMod->GetContentItemById(reward->rewardItemID);
        if (rewardItemIcon != nullptr) {
            rewardItemIcon->SetSprite(UIFramework::IconOf(rewarded.get()));
        }
    }
    UIFramework::SetText(rewardItemAmount, std::to_string(rewardAmount));
    waitingForAdDismissal = false;
    adFinished = false;
    rewardGained = false;
    tabCategories.clear();
    ClearChildren(tabHeaderContainer);
    categorizedOffers.clear();

    // The category names and icons come from the settings, which only a configurable economy
    // module offers. Without them the list is empty and the tabs are still created, but without
    // title and icon.
    const auto* economySettings = dynamic_cast<const IConfigurable<IGameEconomicsSettings>*>(economy);
    const ContentItemList categoryItems =
        economySettings != nullptr && economySettings->GetSettings() != nullptr
            ? economySettings->GetSettings()->GetShopCategoryItems(gameMod)
            : ContentItemList{};
    for (const ContentItemRef& offer : economy->GetAllShopOffers()) {
        const int category = CategoryOf(*offer);
        // The first offer of a category creates its tab, so tabs appear in the order in which
        // categories are first met. Offers of categories 2, 5, 2 give tabCategories {2, 5} and two
        // tabs, the first with two offers.
        if (categorizedOffers.find(category) == categorizedOffers.end()) {
            categorizedOffers[category] = {};
            engine::GameObject* tabObject = GetWorld().Instantiate(tabEntryPrefab, tabHeaderContainer);
            UIShopTab* tab = tabObject != nullptr ? tabObject->GetComponent<UIShopTab>() : nullptr;
            if (tab != nullptr) {
                for (const ContentItemRef& item : categoryItems) {
                    if (item->ItemID() != category) {
                        continue;
                    }
                    if (showIconsForTabs) {
                        tab->SetIconSprite(UIFramework::IconOf(item.get()));
                    }
                    tab->SetTitle(item->ItemName());
                    break;
                }
                // The category is appended further down, so the current size is the index it will
                // get.
                tab->SetTabIndex(static_cast<int>(tabCategories.size()));
                if (auto* toggle = tabObject->GetComponent<engine::Toggle>()) {
                    toggle->SetGroup(GroupOf(tabHeaderContainer));
                    // Set without notifying, so that building the headers does not set off a tab
                    // change; OpenShop opens the selected tab itself.
                    toggle->SetIsOnWithoutNotify(tab->TabIndex() == selectedTabIndex);
                }
            }
            // Appended even when the prefab gave no tab, so that the indices keep matching the
            // categories.
            tabCategories.push_back(category);
        }
        categorizedOffers[category].push_back(offer);
    }
    initialized = true;
}

void UIShopPanel::OpenShop(const UIEventData&) {
    // The tiles are built and the end positions set while the panel may still be inactive, so it
    // is complete when it becomes active.
    InitializeShopPanel();
    OpenSelectedTab();
    StartAnimations();
    GetGameObject().SetActive(true);
}

void UIShopPanel::StartAnimations() {
    // The end states of the entry sequence, reached at once.
    if (backButtonTransform != nullptr) {
        backButtonTransform->SetAnchoredPosition({30.0f, -30.0f});
    }
    if (shopContentPanel != nullptr) {
        shopContentPanel->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (itemPodium != nullptr) {
        itemPodium->SetAnchoredPosition({0.0f, 295.0f});
        // The podium ends fully visible: nothing else raises its opacity.
        if (auto* group = itemPodium->GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
    }
    SetScale(selectedItemImage, 1.0f);
    for (UIShopTab* tab : GetGameObject().GetComponentsInChildren<UIShopTab>(true)) {
        SetScale(tab, 1.0f);
    }
    SetScale(purchaseButton, 1.0f);
    SetScale(purchasedImage, 1.0f);
    SetScale(rewardedAdButton, 1.0f);
}

bool UIShopPanel::HasSelectedTab() const {
    // False before initialization too, as tabCategories is still empty. PageCount and
    // OpenSelectedTab rely on it before they index the list.
    return selectedTabIndex >= 0 && selectedTabIndex < static_cast<int>(tabCategories.size());
}

int UIShopPanel::PageCount() const {
    if (!HasSelectedTab() || itemPerPage < 1) {
        return 0;
    }
    const auto offers = categorizedOffers.find(tabCategories[static_cast<std::size_t>(selectedTabIndex)]);
    const int count = offers != categorizedOffers.end() ? static_cast<int>(offers->second.size()) : 0;
    // Rounds up, so a part-filled last page counts: 9 offers at 4 per page give (9 + 3) / 4 = 3.
    // The check for itemPerPage above also keeps the divisor from being zero.
    return (count + itemPerPage - 1) / itemPerPage;
}

void UIShopPanel::UpdatePageIndicators() {
    engine::Transform* container =
        pageIndicatorContainer != nullptr ? &pageIndicatorContainer->GetTransform() : nullptr;
    // The old dots go first, otherwise each rebuild would add another row of them.
    ClearChildren(container);
    for (int page = 0; page < PageCount(); ++page) {
        engine::GameObject* dot = GetWorld().Instantiate(pageIndicatorPrefab, container);
        if (auto* image = dot != nullptr ? dot->GetComponent<engine::Image>() : nullptr) {
            const float grey = page == currentPageIndex ? CurrentDotGrey : OtherDotGrey;
            image->SetColor({grey, grey, grey, 1.0f});
        }
    }
}

void UIShopPanel::OpenSelectedTab() {
    IGameEconomicsManager* economy = UIFramework::Economy();
    IDataManager* data = UIFramework::Data();
    const auto inventoryStore = data != nullptr ? data->GetInventory() : nullptr;
    const InventoryData* inventory = inventoryStore != nullptr ? inventoryStore->Data() : nullptr;
    // Without an economy module, a valid tab or a usable page size, the tiles already there stay
    // as they are.
    if (economy == nullptr || !HasSelectedTab() || itemPerPage < 1) {
        return;
    }
    UpdatePageIndicators();
    const ContentItemList& offers =
        categorizedOffers[tabCategories[static_cast<std::size_t>(selectedTabIndex)]];
    ClearChildren(offerContainer);
    int slot = 0;
    int page = 0;
    bool selected = false;
    std::vector<UIShopOfferItem*> tiles;
    for (const ContentItemRef& offer : offers) {
        const PackageDetail* package = offer->GetDetail<PackageDetail>();
        // A tile stands for exactly one item, so bundles and offers without a package are left out
        // and take up no slot.
        if (package == nullptr || package->items.size() != 1) {
            continue;
        }
        // slot counts from 1 within a page. With 4 per page the first four offers take slots 1 to
        // 4 of page 0; for the fifth, 4 + 1 exceeds 4, so page becomes 1 and slot starts again at
        // 1.
        if (slot + 1 > itemPerPage) {
            ++page;
            slot = 1;
        } else {
            ++slot;
        }
        const bool available = economy->IsOfferAvailable(*offer);
        const bool unlocked = IsUnlocked(*economy, *offer);
        engine::GameObject* tileObject = GetWorld().Instantiate(offerItemPrefab, offerContainer);
        UIShopOfferItem* tile = tileObject != nullptr ? tileObject->GetComponent<UIShopOfferItem>() : nullptr;
        if (tile == nullptr) {
            continue;
        }
        tile->Setup(offer, available, unlocked, showPreviewForLockedItems);
        tiles.push_back(tile);
        auto* toggle = tileObject->GetComponent<engine::Toggle>();
        if (toggle != nullptr) {
            // A locked tile can be seen but not chosen.
            toggle->SetInteractable(unlocked);
            toggle->SetGroup(GroupOf(offerContainer));
        }
        // The item in use is preselected even if its tile lies on another page, so turning pages
        // keeps it on display. If several are active, the last one in the list ends up shown.
        if (IsItemActive(inventory, package->items.front().itemId)) {
            if (toggle != nullptr) {
                toggle->SetIsOn(true);
            }
            ShowOffer(offer);
            selected = true;
        }
        if (page == currentPageIndex) {
            tileObject->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        } else {
            // Tiles of other pages are created as well but stay inactive; turning a page rebuilds
            // the whole list.
            tileObject->SetActive(false);
        }
    }
    if (selected) {
        return;
    }
    // With no item in use, the first unlocked offer is chosen, whichever page it is on. If all are
    // locked, the previous display stays.
    for (UIShopOfferItem* tile : tiles) {
        if (tile->CanBeSelected()) {
            if (auto* toggle = tile->GetGameObject().GetComponent<engine::Toggle>()) {
                toggle->SetIsOn(true);
            }
            ShowOffer(tile->Offer());
            return;
        }
    }
}

void UIShopPanel::ShowOffer(const ContentItemRef& offer) {
    IGameEconomicsManager* economy = UIFramework::Economy();
    const IGameModManager* gameMod = UIFramework::GameMod();
    if (offer == nullptr || economy == nullptr) {
        return;
    }
    // Remembered for the purchase button, which buys this offer and not whichever tile is toggled
    // on.
    selectedOffer = offer;
    if (selectedItemImage != nullptr) {
        selectedItemImage->SetSprite(UIFramework::IconOf(offer.get()));
    }
    if (const PriceDetail* price = offer->GetDetail<PriceDetail>()) {
        const ContentItemRef currency =
            gameMod != nullptr ? gameMod->GetContentItemById(price->priceTypeId) : nullptr;
        if (selectedItemCostIcon != nullptr) {
            selectedItemCostIcon->SetSprite(UIFramework::IconOf(currency.get()));
        }
        UIFramework::SetText(selectedItemCostText, std::to_string(price->amount));
    }
    const bool available = economy->IsOfferAvailable(*offer);
    const bool unlocked = IsUnlocked(*economy, *offer);
    const bool purchasable = economy->CanPurchaseOffer(*offer);
    UIFramework::Show(purchaseButton, available);
    if (purchaseButton != nullptr) {
        // An offer that is available but locked, or that the economy module does not let the
        // player buy, shows the button greyed out.
        purchaseButton->SetInteractable(available && unlocked && purchasable);
    }
    // Unlocked and no longer available means bought, so the purchased mark takes the button's
    // place.
    UIFramework::Show(purchasedImage, unlocked && !available);
}

void UIShopPanel::OnNextPageClicked() {
    const int pages = PageCount();
    // Wraps to the start: on page 2 of 3, (2 + 1) % 3 is 0. The check for zero pages avoids a
    // division by zero.
    currentPageIndex = pages > 0 ? (currentPageIndex + 1) % pages : 0;
    OpenSelectedTab();
}

void UIShopPanel::OnPreviousPageClicked() {
    const int pages = PageCount();
    // Wraps to the end: from page 0 of 3 it goes to page 2. Without pages, max keeps the index at
    // 0 instead of -1.
    currentPageIndex = currentPageIndex > 0 ? currentPageIndex - 1 : std::max(pages - 1, 0);
    OpenSelectedTab();
}

void UIShopPanel::ChangeToTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabCategories.size())) {
        engine::Log::Warning("Shop Panel: no tab " + std::to_string(tabIndex) + "; the open tab stays");
        return;
    }
    // A different tab starts at its first page, since the old page number may not exist there;
    // choosing the open tab again keeps its page.
    if (tabIndex != selectedTabIndex) {
        currentPageIndex = 0;
    }
    selectedTabIndex = tabIndex;
    OpenSelectedTab();
}

void UIShopPanel::OnPurchaseButtonClicked() {
    IGameEconomicsManager* economy = UIFramework::Economy();
    if (economy == nullptr || selectedOffer == nullptr) {
        return;
    }
    // The result may arrive after the panel is gone, so the callback holds a reference it can test
    // instead of a plain pointer.
    const engine::ObjectRef<UIShopPanel> self(this);
    // Kept as its own reference, because the player may select another offer before the purchase
    // completes; the bought one must be activated.
    const ContentItemRef offer = selectedOffer;
    economy->PurchaseOffer(*offer, false, [self, offer](const NorvoContentItem&, bool success) {
        IGameEconomicsManager* economyNow = UIFramework::Economy();
        if (!success || !self || economyNow == nullptr) {
            return;
        }
        // Activation comes before the rebuild, so that OpenSelectedTab finds the new item in use
        // and selects it.
        economyNow->ActivateOfferItem(*offer);
        self->OpenSelectedTab();
    });
}

void UIShopPanel::OnRewardedAdButtonClicked() {
    IAdManager* ads = UIFramework::Ads();
    // While an ad is pending a second click does nothing, which keeps the listeners from being
    // subscribed twice.
    if (ads == nullptr || waitingForAdDismissal) {
        return;
    }
    // Without a ready ad the ad module shows nothing and calls nothing back: no wait begins.
    if (!ads->RewardedAdReadyToShow()) {
        engine::Log::Info("Shop Panel: Rewarded Ad is not ready to show");
        return;
    }
    // Subscribed before the ad is shown, so that no result can be missed. Paying out is left to
    // Update.
    _rewardedListener = ads->SubscribeRewardedAdRewarded([this](const std::string&, const std::string&) {
        engine::Log::Info("Shop Panel: reward acquired");
        rewardGained = true;
    });
    _finishedListener = ads->SubscribeRewardedAdFinished([this](const std::string&, const std::string&) {
        adFinished = true;
        engine::Log::Info("Shop Panel: reward dismissed.");
    });
    ads->ShowRewardedAd("ShopReward");
    // If the ad module already reports the end during the call above, adFinished stays set and the
    // next Update handles it.
    waitingForAdDismissal = true;
}

void UIShopPanel::UnsubscribeAd() {
    UIFramework::UnsubscribeRewardedAd(_rewardedListener, _finishedListener);
}

void UIShopPanel::Update() {
    // Both flags are needed: a reward alone does not count until the ad has finished.
    if (waitingForAdDismissal && adFinished) {
        waitingForAdDismissal = false;
        adFinished = false;
        engine::Log::Info("Shop Panel: Ad Dismissed");
        // Removed after each ad; the next click subscribes anew.
        UnsubscribeAd();
        const IGameModManager* gameMod = UIFramework::GameMod();
        IGameEconomicsManager* economy = UIFramework::Economy();
        const RewardContentItem* reward = gameMod != nullptr ? gameMod->GetRewardItem(adRewardID) : nullptr;
        // An ad closed without a reward pays nothing, yet the flags are still cleared below so
        // that another ad can be started.
        if (rewardGained && reward != nullptr && economy != nullptr) {
            economy->Collect(*reward, rewardAmount);
        }
        waitingForAdDismissal = false;
        adFinished = false;
        rewardGained = false;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) {
        AddDebugCurrency();
    }
}

void UIShopPanel::AddDebugCurrency() {
    // The setting is read at the first key press and then kept, so changing it later has no effect
    // on this panel.
    if (!_debugKeys) {
        _debugKeys = ReadNorvoSettings<DevelopmentBuild>().record.debugKeys;
    }
    IDataManager* data = UIFramework::Data();
    const auto currencyStore = data != nullptr ? data->GetCurrency() : nullptr;
    CurrencyData* currency = currencyStore != nullptr ? currencyStore->Data() : nullptr;
    // With debug keys off the key press changes nothing.
    if (!*_debugKeys || currency == nullptr) {
        return;
    }
    currency->AddCurrency(DebugCurrencyID, DebugCurrencyAmount);
    // Saved first, then requested again, as for the inventory when a tile is chosen.
    currencyStore->SaveData();
    currencyStore->RequestData();
}

}  // namespace norvo
