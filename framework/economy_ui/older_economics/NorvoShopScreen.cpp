/*
 * Drives the rarity shop screen: it builds tiles from the controller's item list, restores the
 * saved state, and handles tabs, buying, random draws, previews and rewarded ads. Init must run
 * first, as the other calls work on the tiles and lists it fills. An unlock runs through
 * SelectRandomItem or UnlockItemById into PickItem, which takes the old item out of use, calls
 * UseItem and saves. Unlocks live in _unlockedShopItems and in the save file, while the item in
 * use lives in each page's CategoryActiveItem and in _inUseItem, so a change has to reach all of
 * them.
 */
#include "framework/economy_ui/older_economics/NorvoShopScreen.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/economy_ui/older_economics/EconomicsFramework.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"
#include "framework/economy_ui/older_economics/ItemCategoryPage.h"
#include "framework/economy_ui/older_economics/NorvoShopItem.h"
#include "framework/economy_ui/older_economics/NorvoShopSaver.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

constexpr int PreviewSpriteSize = 256;

// The enum value is the index into the pages, tiles, tab objects and placeholders, so those arrays
// must keep the enum's order.
std::size_t IndexOf(ItemRarity rarity) {
    return static_cast<std::size_t>(rarity);
}

// Asked anew at each use and checked for null by the callers, which then fall back to an empty
// list, a zero count or no action.
GameEconomicsController* Controller() {
    return GameEconomicsController::Instance();
}

bool Contains(const std::vector<int>& list, int itemId) {
    return std::find(list.begin(), list.end(), itemId) != list.end();
}

}  // namespace

std::string_view AnalyticsSourceName(NorvoShopScreen::AnalyticsSource source) {
    return source == NorvoShopScreen::AnalyticsSource::Shop ? "Shop" : "External";
}

int NorvoShopScreen::GetItemPrice(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Epic:
            return EpicItemPrice;
        case ItemRarity::Rare:
            return RareItemPrice;
        default:
            return CommonItemPrice;
    }
}

// Without a controller the shop counts as single, meaning one item in use across all rarities
// instead of one per rarity.
bool NorvoShopScreen::Single() const {
    const GameEconomicsController* controller = Controller();
    return controller == nullptr ||
           controller->GameEconomicsData().SelectedItemSelection == GameEconomicsData::ItemSelection::Single;
}

// Null once CreateShopItems has destroyed the page of a rarity without items, so callers check it.
ItemCategoryPage* NorvoShopScreen::PageOf(ItemRarity rarity) const {
    return _itemCategories[IndexOf(rarity)].Get();
}

engine::Toggle* NorvoShopScreen::ToggleOf(ItemRarity rarity) const {
    switch (rarity) {
        case ItemRarity::Common:
            return _commonToggle;
        case ItemRarity::Rare:
            return _rareToggle;
        case ItemRarity::Epic:
            return _epicToggle;
    }
    return nullptr;
}

const std::vector<engine::ObjectRef<NorvoShopItem>>& NorvoShopScreen::ItemArrayDecider(
    ItemRarity rarity) const {
    return _tiles[IndexOf(rarity)];
}

// Searches one rarity's list only, so a number may be used again in another rarity; number and
// rarity together name an item.
NorvoShopItem* NorvoShopScreen::Tile(int itemId, ItemRarity rarity) const {
    for (const auto& tile : ItemArrayDecider(rarity)) {
        if (tile && tile.Get()->ItemId() == itemId) {
            return tile.Get();
        }
    }
    return nullptr;
}

// Returns a list of its own, so callers can clear CategoryActiveItem while looping over it. Each
// page in it has an item in use at the time of the call.
std::vector<ItemCategoryPage*> NorvoShopScreen::PagesInUse() const {
    std::vector<ItemCategoryPage*> pages;
    for (const auto& page : _itemCategories) {
        if (page && page.Get()->CategoryActiveItem) {
            pages.push_back(page.Get());
        }
    }
    return pages;
}

// The order matters: tiles must exist before the load can turn saved numbers into tiles, and the
// load runs before the tab listeners are attached, so setting the saved tab does not run
// OnRarityToggleChanged yet.
void NorvoShopScreen::Init() {
    for (const ItemRarity rarity : AllRarities) {
        _unlockedShopItems[rarity] = {};
    }
    if (GameEconomicsController* controller = Controller()) {
        _coinsListener = controller->TotalCoinsChanged().Add([this](int, int) { RefreshBuyButton(); });
    }
    CreateShopItems();
    LoadUnlockedShopItems();
    SetToggleListeners();
    SetUnlockedItems();
    RefreshBuyButton();
    // Restored items take the same two calls as a tap, so the marks, the preview, the selected
    // event and the save run at startup as well.
    for (ItemCategoryPage* page : PagesInUse()) {
        NorvoShopItem* tile = page->CategoryActiveItem.Get();
        SelectItem(tile->ItemId(), tile->Rarity());
        UseItem(tile->ItemId(), tile->Rarity(), AnalyticsSource::Shop);
    }
    for (const auto& page : _itemCategories) {
        if (page) {
            page.Get()->Listen();
            page.Get()->SetStartingPage();
        }
    }
    GetGameObject().SetActive(false);
    // Set last, so an OnEnable that comes during Init does not load the save a second time.
    _initialized = true;
}

// Both listeners capture this, so they must be gone before the screen is. The ad listener is still
// valid here if an ad was asked for and no reward came.
void NorvoShopScreen::OnDestroy() {
    if (GameEconomicsController* controller = Controller()) {
        controller->TotalCoinsChanged().Remove(_coinsListener);
    }
    if (norvo::IAdManager* ads = EconomicsFramework::Ads(); ads != nullptr && _rewardedListener.IsValid()) {
        ads->UnsubscribeRewardedAdRewarded(_rewardedListener);
    }
}

void NorvoShopScreen::CreateShopItems() {
    const GameEconomicsController* controller = Controller();
    for (const ItemRarity rarity : AllRarities) {
        std::vector<EconomicsItemData> items;
        // Without a controller the list is empty for each rarity, and the branch below then
        // removes all tabs and pages.
        for (const EconomicsItemData& item :
             controller != nullptr ? controller->GetAllItems() : std::vector<EconomicsItemData>{}) {
            if (item.ItemRarity == rarity) {
                items.push_back(item);
            }
        }
        ItemCategoryPage* page = PageOf(rarity);
        if (items.empty()) {
            // A rarity without items has neither a tab nor a page.
            if (engine::GameObject* tab = _toggleObjects[IndexOf(rarity)].Get()) {
                // Destroyed at once and not later, because the next steps of Init already look up
                // tabs and pages.
                GetWorld().DestroyImmediate(*tab);
            }
            if (page != nullptr) {
                GetWorld().DestroyImmediate(page->GetGameObject());
            }
            continue;
        }
        if (page != nullptr) {
            page->Create(_tiles[IndexOf(rarity)], items);
        }
    }
}

// Runs from Init and again from OnEnable on later openings, when the tab listeners are attached
// and SetIsOn also shows the page.
void NorvoShopScreen::LoadUnlockedShopItems() {
    const std::optional<ShopSave> save = NorvoShopSaver::LoadUnlockedShopItems();
    if (!save) {
        _activeItemCategory = PageOf(ItemRarity::Common);
        if (engine::Toggle* tab = ToggleOf(ItemRarity::Common)) {
            // Switched off silently first, so the SetIsOn(true) after it is a real change from off
            // to on even if the tab was on already.
            tab->SetIsOnWithoutNotify(false);
            tab->SetIsOn(true);
        }
        return;
    }
    _unlockedShopItems = save->UnlockedShopItems;
    for (const ItemRarity rarity : AllRarities) {
        if (engine::Toggle* tab = ToggleOf(rarity)) {
            tab->SetIsOnWithoutNotify(false);
        }
    }
    for (const ItemRarity rarity : AllRarities) {
        // at() throws on a rarity without an entry; a record read from text has one for each
        // rarity, as those left out get their default.
        const int inUse = save->InUseItemIds.at(rarity);
        ItemCategoryPage* page = PageOf(rarity);
        // A saved number without a tile leaves the page without an item in use.
        if (inUse != -1 && page != nullptr) {
            page->CategoryActiveItem = Tile(inUse, rarity);
        }
    }
    // Set here and not left to the tab's listener, which is not attached yet during Init.
    _activeItemCategory = PageOf(save->ActiveItemCategory);
    if (engine::Toggle* tab = ToggleOf(save->ActiveItemCategory)) {
        tab->SetIsOn(true);
    }
}

void NorvoShopScreen::SetToggleListeners() {
    for (const ItemRarity rarity : AllRarities) {
        if (engine::Toggle* tab = ToggleOf(rarity)) {
            tab->OnValueChanged().Add([this, rarity](bool isOn) { OnRarityToggleChanged(rarity, isOn); });
        }
    }
}

// Lifts the lock cover from saved items; numbers that no longer have a tile are passed over.
void NorvoShopScreen::SetUnlockedItems() {
    for (const auto& [rarity, items] : _unlockedShopItems) {
        for (const int itemId : items) {
            if (NorvoShopItem* tile = Tile(itemId, rarity)) {
                tile->OnUnlocked();
            }
        }
    }
}

void NorvoShopScreen::OnRarityToggleChanged(ItemRarity rarity, bool isOn) {
    // Switching off needs no work, as the tab that goes on hides the other pages itself.
    if (!isOn) {
        return;
    }
    // One tab is on at a time; its page alone shows.
    for (const ItemRarity other : AllRarities) {
        if (engine::Toggle* tab = ToggleOf(other); tab != nullptr && other != rarity) {
            // Silent, so turning the other tabs off does not call back into this method.
            tab->SetIsOnWithoutNotify(false);
        }
        if (ItemCategoryPage* page = PageOf(other)) {
            page->GetGameObject().SetActive(other == rarity);
        }
    }
    ItemCategoryPage* page = PageOf(rarity);
    // Set before the early return, so without a page the active category becomes null instead of
    // staying on the previous tab.
    _activeItemCategory = page;
    if (page == nullptr) {
        return;
    }
    if (NorvoShopItem* inUse = page->CategoryActiveItem.Get()) {
        EnablePreview(*inUse);
    } else if (_itemPreviewImage != nullptr) {
        const std::string& placeholder = _itemPreviewPlaceholders[IndexOf(rarity)];
        _itemPreviewImage->SetSprite(
            placeholder.empty()
                ? nullptr
                : engine::Sprite::FromAsset(placeholder, PreviewSpriteSize, PreviewSpriteSize));
    }
    SetBuyButtonInteractability(LockedItemCount(rarity), rarity);
}

// Runs on each coin change as well as after draws and rewards, and judges the button by the page
// that is showing.
void NorvoShopScreen::RefreshBuyButton() {
    if (ItemCategoryPage* page = ActivePage()) {
        SetBuyButtonInteractability(LockedItemCount(page->Rarity()), page->Rarity());
    }
}

void NorvoShopScreen::SetBuyButtonInteractability(int lockedItemCount, ItemRarity rarity) {
    const int price = GetItemPrice(rarity);
    if (_buyButtonPriceText != nullptr) {
        _buyButtonPriceText->SetText(std::to_string(price));
    }
    if (_rewardedButtonPriceText != nullptr) {
        _rewardedButtonPriceText->SetText(std::to_string(RewardAmount));
    }
    const GameEconomicsController* controller = Controller();
    if (_buyButton != nullptr) {
        // Needs something locked and enough coins; a total exactly equal to the price is enough.
        // With no controller the button stays off.
        _buyButton->SetInteractable(lockedItemCount > 0 && controller != nullptr &&
                                    controller->GetTotalCoins() >= price);
    }
    engine::Log::Info("[GEM] SetBuyButtonInteractability:" + std::to_string(lockedItemCount) + ":" +
                      std::string(RarityName(rarity)));
}

// Counts by the controller's list, not by _unlockedShopItems. Zero without a controller, which
// also keeps the buy button off.
int NorvoShopScreen::LockedItemCount(ItemRarity rarity) const {
    const GameEconomicsController* controller = Controller();
    if (controller == nullptr) {
        return 0;
    }
    const auto locked = controller->GetLockedItems();
    return static_cast<int>(
        std::count_if(locked.begin(), locked.end(),
                      [rarity](const EconomicsItemData& item) { return item.ItemRarity == rarity; }));
}

int NorvoShopScreen::UnlockedItemCount() const {
    const GameEconomicsController* controller = Controller();
    const ItemCategoryPage* page = ActivePage();
    if (controller == nullptr || page == nullptr) {
        return 0;
    }
    const auto unlocked = controller->GetUnlockedItems();
    return static_cast<int>(
        std::count_if(unlocked.begin(), unlocked.end(),
                      [page](const EconomicsItemData& item) { return item.ItemRarity == page->Rarity(); }));
}

// Takes the first rarity, in AllRarities order, that still has something to buy. A box already
// being drawn is taken off the count: with one Common item locked and a buy in progress, 1 - 1 is
// 0 and the search moves on to Rare. With nothing left it returns the largest int, which a coin
// total cannot exceed.
int NorvoShopScreen::MinMoneyRequiredToBuyItem() const {
    const int b = _buyInProgress ? 1 : 0;
    for (const ItemRarity rarity : AllRarities) {
        if (LockedItemCount(rarity) - b > 0) {
            return GetItemPrice(rarity);
        }
    }
    return std::numeric_limits<int>::max();
}

void NorvoShopScreen::BuyRandomBox() {
    ItemCategoryPage* page = ActivePage();
    GameEconomicsController* controller = Controller();
    // The flag is needed besides the button's state, because a coin change during a draw runs
    // RefreshBuyButton and can switch the button on again.
    if (_buyInProgress || page == nullptr || controller == nullptr) {
        return;
    }
    const int price = GetItemPrice(page->Rarity());
    // The button's state is the usual gate; a call past it must not give a box away.
    if (LockedItemCount(page->Rarity()) == 0 || controller->GetTotalCoins() < price) {
        engine::Log::Warning("[GEM] No box to buy: nothing locked or too few coins");
        return;
    }
    // Raised before the coins go, so listeners to the coin change already see the buy in progress,
    // for instance through MinMoneyRequiredToBuyItem.
    _buyInProgress = true;
    controller->RemoveCoins(price);
    StartRoutine(Draw(_waitingTime, _itemCountToTravel));
}

// Moves the selection over random locked tiles, pausing after each, then draws once more and
// unlocks that tile. With 5 highlights and 3 items locked there are 5 pauses before the pick; with
// a single item locked there is nothing to jump between and the pick comes at once.
engine::Routine NorvoShopScreen::Draw(float waitingTime, int highlights) {
    ToggleAllButtons(false);
    // Read once and kept for the whole draw, so the highlights and the pick stay in the rarity
    // that was paid for.
    const ItemRarity rarity = ActivePage() != nullptr ? ActivePage()->Rarity() : ItemRarity::Common;
    while (highlights > 0 && LockedItemCount(rarity) >= 2) {
        SelectRandomItem(rarity, false, AnalyticsSource::Shop);
        --highlights;
        co_await engine::WaitForSeconds(waitingTime);
    }
    SelectRandomItem(rarity, true, AnalyticsSource::Shop);
    ToggleAllButtons(true);
    // Comes after ToggleAllButtons(true), which ignores prices, so the buy button goes off again
    // when coins or locked items run out.
    RefreshBuyButton();
    _buyInProgress = false;
}

// Draws one locked tile, selects it and, with pick set, unlocks it. The previous draw is left out
// so the highlight visibly moves: with 1, 4 and 7 locked and 4 drawn last, only 1 and 7 are in
// play. Returns nullopt when nothing is locked.
std::optional<int> NorvoShopScreen::SelectRandomItem(ItemRarity rarity, bool pick, AnalyticsSource source) {
    const std::vector<int>& unlocked = _unlockedShopItems[rarity];
    std::vector<NorvoShopItem*> locked;
    std::vector<NorvoShopItem*> eligible;
    for (const auto& ref : ItemArrayDecider(rarity)) {
        NorvoShopItem* tile = ref.Get();
        if (tile == nullptr || Contains(unlocked, tile->ItemId())) {
            continue;
        }
        locked.push_back(tile);
        // Number and rarity are both compared, since the same number in another rarity is a
        // different tile.
        if (!(tile->ItemId() == _previouslySelectedItemId && rarity == _previouslySelectedItemRarity)) {
            eligible.push_back(tile);
        }
    }
    // Only the previous draw's tile is still locked: it is the one left to pick.
    if (eligible.empty()) {
        eligible = locked;
    }
    if (eligible.empty()) {
        return std::nullopt;
    }
    // Relies on Range leaving out its upper end: three eligible tiles give index 0, 1 or 2.
    NorvoShopItem* drawn =
        eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
    const int itemId = drawn->ItemId();
    DeselectItem(itemId, rarity);
    SelectItem(itemId, rarity);
    if (pick) {
        PickItem(itemId, rarity, source);
    }
    _previouslySelectedItemId = itemId;
    _previouslySelectedItemRarity = rarity;
    return itemId;
}

// Unlocks a tile and puts it in use, in this order: cover off, old item out of use, new item in
// use, then file and list. Takes no coins; BuyRandomBox does that beforehand. A number without a
// tile changes nothing.
void NorvoShopScreen::PickItem(int itemId, ItemRarity rarity, AnalyticsSource source) {
    NorvoShopItem* tile = Tile(itemId, rarity);
    if (tile == nullptr) {
        return;
    }
    UnlockItem(itemId, rarity);
    const auto pages = PagesInUse();
    const bool rarityInUse = std::any_of(pages.begin(), pages.end(), [rarity](const ItemCategoryPage* page) {
        return page->CategoryActiveItem.Get()->Rarity() == rarity;
    });
    // An item in use in the same rarity gives way first. Otherwise, in single mode, the one from
    // another rarity does: with Common 3 in use and Rare 0 drawn, Common is cleared in the page
    // and in the file. Outside single mode Common 3 stays in use.
    if (UnlockedItemCount() > 0 && rarityInUse) {
        UnUseItem(rarity);
    } else if (NorvoShopItem* inUse = _inUseItem.Get(); inUse != nullptr && Single()) {
        UnUseItem(inUse->Rarity());
    }
    if (Single()) {
        RemoveOtherCategoryItems(rarity);
    }
    UseItem(itemId, rarity, AnalyticsSource::Shop);
    // UseItem has already saved the item as in use; this second save, with true, is the one that
    // adds it to the unlocked list.
    NorvoShopSaver::SaveNewShopItem(tile->ItemId(), tile->Rarity(), true);
    // Kept in step with the file, because the draws and UseItemById check this list to tell locked
    // from unlocked.
    _unlockedShopItems[rarity].push_back(itemId);
    SetShopItemSelectable(*tile);
    // An item the controller does not list raises no unlock event, though the analytics event
    // below is still sent.
    const auto item = GetItemById(itemId, rarity);
    if (item) {
        _newItemUnlocked.Invoke(*item);
    }
    EconomicsFramework::DispatchExternal(
        {"GEM_Item_Unlocked", "source", std::string(AnalyticsSourceName(source)), "item_id",
         std::to_string(itemId), "item_name", tile->ItemName(), "category", std::string(RarityName(rarity)),
         "cost", std::to_string(GetItemPrice(rarity))});
}

// Changes the tile's look only; PickItem records the unlock.
void NorvoShopScreen::UnlockItem(int itemId, ItemRarity rarity) {
    if (NorvoShopItem* tile = Tile(itemId, rarity)) {
        tile->OnUnlocked();
    }
}

// Puts an item in use: page, tile mark, preview, event, file and _inUseItem. It does not check for
// a lock, so callers pass unlocked items or unlock them first.
void NorvoShopScreen::UseItem(int itemId, ItemRarity rarity, AnalyticsSource source) {
    NorvoShopItem* tile = Tile(itemId, rarity);
    ItemCategoryPage* page = PageOf(rarity);
    if (tile == nullptr || page == nullptr) {
        return;
    }
    page->CategoryActiveItem = tile;
    tile->OnUse();
    const auto item = EnablePreview(*tile);
    if (Single()) {
        RemoveOtherCategoryItems(rarity);
    }
    if (item) {
        _selectedItemChanged.Invoke(*item);
    }
    // False leaves the unlocked list alone; the save still makes this rarity the active category
    // for the next load.
    NorvoShopSaver::SaveNewShopItem(itemId, tile->Rarity(), false);
    _inUseItem = tile;
    // A tile in use has no tap actions; UnUseItem gives them back when another item takes over.
    tile->RemoveButtonAction();
    EconomicsFramework::DispatchExternal(
        {"GEM_Item_Selected", "source", std::string(AnalyticsSourceName(source)), "item_id",
         std::to_string(itemId), "item_name", item ? item->ItemName : tile->ItemName(), "category",
         std::string(RarityName(rarity))});
}

// In single mode the tile is _inUseItem, whatever rarity is passed; otherwise it is the one in use
// on that rarity's page. Outside single mode the page and file keep the old number, which the
// UseItem call that follows overwrites.
void NorvoShopScreen::UnUseItem(ItemRarity rarity) {
    ItemCategoryPage* page = PageOf(rarity);
    NorvoShopItem* tile =
        Single() ? _inUseItem.Get() : (page != nullptr ? page->CategoryActiveItem.Get() : nullptr);
    if (tile != nullptr) {
        tile->OnUnUse();
        SetShopItemSelectable(*tile);
    }
    if (Single()) {
        RemoveOtherCategoryItem(rarity);
    }
    _inUseItem = nullptr;
}

// Clears the page entry and the saved number of the other rarities but not their tiles' marks,
// which UnUseItem and DeselectAllItems take off.
void NorvoShopScreen::RemoveOtherCategoryItems(ItemRarity rarity) {
    for (ItemCategoryPage* page : PagesInUse()) {
        if (page->Rarity() != rarity) {
            NorvoShopSaver::RemoveShopItem(page->Rarity());
            page->CategoryActiveItem = nullptr;
        }
    }
}

// Clears the given rarity itself, the opposite choice to RemoveOtherCategoryItems.
void NorvoShopScreen::RemoveOtherCategoryItem(ItemRarity rarity) {
    for (ItemCategoryPage* page : PagesInUse()) {
        if (page->Rarity() == rarity) {
            NorvoShopSaver::RemoveShopItem(rarity);
            page->CategoryActiveItem = nullptr;
        }
    }
}

// Call it before UseItem, not after: in single mode DeselectAllItems also takes off the in-use
// marks, and UseItem has to set the new one.
void NorvoShopScreen::SelectItem(int itemId, ItemRarity rarity) {
    DeselectAllItems(rarity);
    if (NorvoShopItem* tile = Tile(itemId, rarity)) {
        tile->OnSelect();
    }
}

void NorvoShopScreen::DeselectItem(int itemId, ItemRarity rarity) {
    if (NorvoShopItem* tile = Tile(itemId, rarity)) {
        tile->OnDeselect();
    }
}

void NorvoShopScreen::DeselectAllItems(ItemRarity rarity) {
    if (Single()) {
        for (ItemCategoryPage* page : PagesInUse()) {
            // Reaches across all rarities, since the item in use may sit on a page other than the
            // one being selected.
            page->CategoryActiveItem.Get()->OnUnUse();
        }
    }
    for (const auto& tile : ItemArrayDecider(rarity)) {
        if (tile) {
            tile.Get()->OnDeselect();
        }
    }
}

void NorvoShopScreen::SetShopItemSelectable(NorvoShopItem& tile) {
    // One set of actions per tile: a second set would put the item in use twice per tap.
    tile.RemoveButtonAction();
    // The actions hold the number and rarity, not the tile, and look the tile up again at each
    // tap.
    const int itemId = tile.ItemId();
    const ItemRarity rarity = tile.Rarity();
    // The three actions depend on running in the order attached: the old item goes out of use, the
    // frame moves, then the new item goes in use. UseItem comes last because SelectItem takes
    // marks off and UseItem removes this tile's actions.
    tile.SetButtonAction([this, rarity] { UnUseItem(rarity); });
    tile.SetButtonAction([this, itemId, rarity] { SelectItem(itemId, rarity); });
    tile.SetButtonAction([this, itemId, rarity] { UseItem(itemId, rarity, AnalyticsSource::Shop); });
}

void NorvoShopScreen::SetShopItemUnSelectable(NorvoShopItem& tile) {
    tile.RemoveButtonAction();
}

// Shows either the tile's flat sprite or a 3D object and switches the other image off. An item the
// controller does not list still gets its flat sprite, and the result is then nullopt, which tells
// UseItem to raise no event.
std::optional<EconomicsItemData> NorvoShopScreen::EnablePreview(const NorvoShopItem& tile) {
    const auto item = GetItemById(tile.ItemId(), tile.Rarity());
    if (!item || !item->Enable3DPreview) {
        Destroy3DPreviewObject();
        if (_itemPreview3DRawImage != nullptr) {
            _itemPreview3DRawImage->SetEnabled(false);
        }
        if (_itemPreviewImage != nullptr) {
            _itemPreviewImage->SetEnabled(true);
            _itemPreviewImage->SetSprite(tile.ItemImage() != nullptr ? tile.ItemImage()->GetSprite()
                                                                     : nullptr);
        }
        return item;
    }
    if (_itemPreviewImage != nullptr) {
        _itemPreviewImage->SetEnabled(false);
    }
    if (_itemPreview3DRawImage != nullptr) {
        _itemPreview3DRawImage->SetEnabled(true);
    }
    // The old object goes before the new one is made, so two previews never hang under the camera
    // together.
    Destroy3DPreviewObject();
    const GameEconomicsController* controller = Controller();
    engine::Camera* camera = controller != nullptr ? controller->GameEconomicsCamera() : nullptr;
    if (camera != nullptr && GetWorld().Templates().Contains(item->PreviewPrefab)) {
        engine::GameObject* preview = GetWorld().Instantiate(item->PreviewPrefab, &camera->GetTransform());
        if (preview != nullptr) {
            // The position is relative to the camera, which is the preview's parent.
            preview->GetTransform().SetLocalPosition({0.0f, 0.0f, 50.0f});
            _3dPreviewObject = preview;
        }
    }
    return item;
}

void NorvoShopScreen::Destroy3DPreviewObject() {
    if (engine::GameObject* preview = _3dPreviewObject.Get()) {
        GetWorld().Destroy(*preview);
    }
    // Cleared by hand, so a second call does not destroy the same object again.
    _3dPreviewObject = nullptr;
}

void NorvoShopScreen::ToggleAllButtons(bool interactable) {
    for (engine::Button* button : _buttons) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
    for (const ItemRarity rarity : AllRarities) {
        // _toggleObjects tells whether the tab still exists, as CreateShopItems destroys the tab
        // of a rarity without items.
        if (engine::Toggle* tab = ToggleOf(rarity); tab != nullptr && _toggleObjects[IndexOf(rarity)]) {
            tab->SetInteractable(interactable);
        }
    }
}

void NorvoShopScreen::Start() {
    // A second run would add the click listeners again, and one click would then call BuyRandomBox
    // and CloseShop twice.
    if (_listenersSet) {
        return;
    }
    _listenersSet = true;
    if (_buyButton != nullptr) {
        _buyButton->OnClick().Add([this] { BuyRandomBox(); });
    }
    if (_closeButton != nullptr) {
        _closeButton->OnClick().Add([this] { CloseShop(); });
    }
    for (const ItemRarity rarity : AllRarities) {
        const std::vector<int>& unlocked = _unlockedShopItems[rarity];
        for (const auto& ref : ItemArrayDecider(rarity)) {
            NorvoShopItem* tile = ref.Get();
            // Locked tiles get their actions from PickItem once unlocked, and the tile in use gets
            // them from UnUseItem.
            if (tile != nullptr && Contains(unlocked, tile->ItemId()) && !tile->InUse()) {
                SetShopItemSelectable(*tile);
            }
        }
    }
}

void NorvoShopScreen::OnEnable() {
    if (_initialized) {
        LoadUnlockedShopItems();
    }
}

// Opens the screen, but refuses when there is nothing to show. The opened event comes after
// SetActive, so its listeners find the screen active.
void NorvoShopScreen::Setup() {
    const GameEconomicsController* controller = Controller();
    if (controller == nullptr || controller->GetAllItems().empty()) {
        engine::Log::Error("[Norvo Game Economics] There no shop items created");
        return;
    }
    GetGameObject().SetActive(true);
    _onScreenOpened.Invoke();
}

void NorvoShopScreen::CloseScreen() {
    // The 3D preview hangs under the controller's camera and not under this screen, so hiding the
    // screen would leave it visible.
    Destroy3DPreviewObject();
    GetGameObject().SetActive(false);
    _onScreenClosed.Invoke();
}

void NorvoShopScreen::OnRewardedButtonClicked() {
    engine::Log::Info("Shop screen: Rewarded ad show..");
    EconomicsFramework::SetState(norvo::GameState::AdBreak);
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    // An ad closed without a reward leaves the listener in place; the next click uses it again,
    // since a second one would pay the reward twice.
    if (ads != nullptr && !_rewardedListener.IsValid()) {
        _rewardedListener = ads->SubscribeRewardedAdRewarded(
            [this](const std::string&, const std::string&) { OnRewardedAdDismissed(); });
    }
    if (ads != nullptr) {
        ads->ShowRewardedAd("ShopRewarded");
    }
    const GameEconomicsController* controller = Controller();
    // In development mode the reward is paid at once, without waiting for the ad to report it.
    if (controller != nullptr && controller->DevelopmentMode()) {
        OnRewardedAdDismissed();
    }
    EconomicsFramework::Dispatch(norvo::GameEventType::OnRewardMultiplyAccepted);
}

// Pays one reward per subscription: the listener is removed and reset before the coins are added,
// and the next click subscribes anew.
void NorvoShopScreen::OnRewardedAdDismissed() {
    engine::Log::Info("Shop screen unsubscribe events");
    EconomicsFramework::SetState(norvo::GameState::MainMenu);
    if (norvo::IAdManager* ads = EconomicsFramework::Ads(); ads != nullptr && _rewardedListener.IsValid()) {
        ads->UnsubscribeRewardedAdRewarded(_rewardedListener);
    }
    _rewardedListener = {};
    if (GameEconomicsController* controller = Controller()) {
        controller->AddCoins(RewardAmount);
    }
    RefreshBuyButton();
}

// Takes the first page with an item in use. With one item per rarity that favours the lower enum
// value: Common 3 and Epic 2 in use give Common 3.
std::optional<EconomicsItemData> NorvoShopScreen::GetSelectedItem() const {
    for (const auto& page : _itemCategories) {
        if (page && page.Get()->CategoryActiveItem) {
            return GetItemById(page.Get()->CategoryActiveItem.Get()->ItemId(), page.Get()->Rarity());
        }
    }
    engine::Log::Warning("[Norvo Game Economics] There is no item in used");
    return std::nullopt;
}

std::optional<EconomicsItemData> NorvoShopScreen::GetSelectedItem(ItemRarity rarity) const {
    const ItemCategoryPage* page = PageOf(rarity);
    if (page == nullptr || !page->CategoryActiveItem) {
        engine::Log::Warning("[Norvo Game Economics] There is no item in used");
        return std::nullopt;
    }
    return GetItemById(page->CategoryActiveItem.Get()->ItemId(), rarity);
}

// Matches number and rarity together and returns a copy, so changing the result does not touch the
// controller's list.
std::optional<EconomicsItemData> NorvoShopScreen::GetItemById(int itemId, ItemRarity rarity) const {
    const GameEconomicsController* controller = Controller();
    if (controller == nullptr) {
        return std::nullopt;
    }
    for (const EconomicsItemData& item : controller->GetAllItems()) {
        if (item.ItemId == itemId && item.ItemRarity == rarity) {
            return item;
        }
    }
    return std::nullopt;
}

// The name must match exactly, case included, and within the given rarity; the first match wins.
std::optional<EconomicsItemData> NorvoShopScreen::GetItemByName(const std::string& itemName,
                                                                ItemRarity rarity) const {
    const GameEconomicsController* controller = Controller();
    if (controller == nullptr) {
        return std::nullopt;
    }
    for (const EconomicsItemData& item : controller->GetAllItems()) {
        if (item.ItemName == itemName && item.ItemRarity == rarity) {
            return item;
        }
    }
    return std::nullopt;
}

// Follows the steps of a tap: old item out of use, then select, then use. A locked number is
// refused before anything changes, and an item already in use is taken out and put back.
void NorvoShopScreen::UseItemById(int itemId, ItemRarity rarity) {
    if (!Contains(_unlockedShopItems[rarity], itemId)) {
        engine::Log::Error("[Norvo Game Economics] Item is locked, please first unlock it to use it");
        return;
    }
    if (ItemCategoryPage* page = PageOf(rarity); page != nullptr && page->CategoryActiveItem) {
        page->CategoryActiveItem.Get()->OnDeselect();
        UnUseItem(rarity);
    }
    SelectItem(itemId, rarity);
    UseItem(itemId, rarity, AnalyticsSource::External);
}

// Unlocks without taking coins. The result comes from the controller's list, so it tells that the
// item is listed there, not that a tile was found to unlock.
std::optional<EconomicsItemData> NorvoShopScreen::UnlockItemById(int itemId, ItemRarity rarity) {
    PickItem(itemId, rarity, AnalyticsSource::External);
    return GetItemById(itemId, rarity);
}

std::optional<EconomicsItemData> NorvoShopScreen::UnlockItemByName(const std::string& itemName,
                                                                   ItemRarity rarity) {
    const auto item = GetItemByName(itemName, rarity);
    if (!item) {
        return std::nullopt;
    }
    return UnlockItemById(item->ItemId, rarity);
}

// Draws a rarity first and a tile second, so rarities weigh the same however many items they have
// left. With nine Common items and one Epic locked, an even draw gives the Epic one half of the
// time.
std::optional<EconomicsItemData> NorvoShopScreen::UnlockRandomItem() {
    std::vector<ItemRarity> open;
    for (const ItemRarity rarity : AllRarities) {
        const std::vector<int>& unlocked = _unlockedShopItems[rarity];
        const auto& tiles = ItemArrayDecider(rarity);
        // Only rarities with a locked tile enter the draw, so SelectRandomItem below has one to
        // pick.
        if (std::any_of(tiles.begin(), tiles.end(), [&](const auto& tile) {
                return tile && !Contains(unlocked, tile.Get()->ItemId());
            })) {
            open.push_back(rarity);
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }
    const ItemRarity rarity =
        open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
    const auto drawn = SelectRandomItem(rarity, true, AnalyticsSource::External);
    return drawn ? GetItemById(*drawn, rarity) : std::nullopt;
}

}  // namespace NorvoExternals::NorvoGameEconomics
