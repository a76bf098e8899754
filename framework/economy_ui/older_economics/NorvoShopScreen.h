#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "framework/economy_ui/older_economics/GameEconomicsData.h"
#include "framework/economy_ui/older_economics/GameEconomicsScreens.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RawImage;
class Text;
class Toggle;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

class ItemCategoryPage;
class NorvoShopItem;

// The rarity shop: a page of tiles per rarity behind its tab, random boxes bought for coins (a
// short draw of highlights on locked tiles, then the pick that unlocks and puts in use), tapping
// an unlocked tile to put it in use (one item across the rarities, or one per rarity), a
// rewarded ad for 500 coins, and the save file as the record of what is unlocked and in use.
class NorvoShopScreen final : public engine::Component, public INorvoShopScreen {
public:
    enum class AnalyticsSource { Shop = 0, External = 1 };

    static constexpr int CommonItemPrice = 750;
    static constexpr int RareItemPrice = 2000;
    static constexpr int EpicItemPrice = 9000;
    static constexpr int RewardAmount = 500;

    static int GetItemPrice(ItemRarity rarity);
    static int GetRewardAmount() { return RewardAmount; }

    engine::Event<>& OnScreenOpened() override { return _onScreenOpened; }
    engine::Event<>& OnScreenClosed() override { return _onScreenClosed; }
    engine::Event<const EconomicsItemData&>& NewItemUnlocked() override { return _newItemUnlocked; }
    engine::Event<const EconomicsItemData&>& SelectedItemChanged() override { return _selectedItemChanged; }

    void Init() override;
    void Setup() override;
    void CloseScreen() override;
    void CloseShop() { CloseScreen(); }
    void OnRewardedButtonClicked() override;
    void BuyRandomBox();

    int MinMoneyRequiredToBuyItem() const;
    std::optional<EconomicsItemData> GetSelectedItem() const;
    std::optional<EconomicsItemData> GetSelectedItem(ItemRarity rarity) const;
    std::optional<EconomicsItemData> GetItemById(int itemId, ItemRarity rarity) const;
    std::optional<EconomicsItemData> GetItemByName(const std::string& itemName, ItemRarity rarity) const;
    void UseItemById(int itemId, ItemRarity rarity);
    std::optional<EconomicsItemData> UnlockItemById(int itemId, ItemRarity rarity);
    std::optional<EconomicsItemData> UnlockItemByName(const std::string& itemName, ItemRarity rarity);
    // A locked item of a rarity that still has one, unlocked and put in use; none when nothing
    // is locked.
    std::optional<EconomicsItemData> UnlockRandomItem();

    const std::map<ItemRarity, std::vector<int>>& UnLockedItemCount() const { return _unlockedShopItems; }
    int LockedItemCount(ItemRarity rarity) const;
    int UnlockedItemCount() const;
    bool BuyInProgress() const { return _buyInProgress; }
    engine::Camera* PreviewCamera() const { return _previewCamera; }
    ItemCategoryPage* ActivePage() const { return _activeItemCategory.Get(); }
    ItemCategoryPage* PageOf(ItemRarity rarity) const;
    NorvoShopItem* Tile(int itemId, ItemRarity rarity) const;
    const std::vector<engine::ObjectRef<NorvoShopItem>>& ItemArrayDecider(ItemRarity rarity) const;

    float _waitingTime = 0.2f;
    int _itemCountToTravel = 6;
    engine::Camera* _previewCamera = nullptr;
    engine::Toggle* _commonToggle = nullptr;
    engine::Toggle* _rareToggle = nullptr;
    engine::Toggle* _epicToggle = nullptr;
    std::vector<engine::Button*> _buttons;
    engine::Button* _buyButton = nullptr;
    engine::Text* _buyButtonPriceText = nullptr;
    engine::Text* _rewardedButtonPriceText = nullptr;
    engine::Button* _closeButton = nullptr;
    // Index 0 the Common page, 1 Rare, 2 Epic.
    std::array<engine::ObjectRef<ItemCategoryPage>, 3> _itemCategories;
    std::array<engine::ObjectRef<engine::GameObject>, 3> _toggleObjects;
    engine::Image* _itemPreviewImage = nullptr;
    // Placeholder previews per rarity, by resource path.
    std::array<std::string, 3> _itemPreviewPlaceholders;
    engine::RawImage* _itemPreview3DRawImage = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Toggle* ToggleOf(ItemRarity rarity) const;
    void CreateShopItems();
    void LoadUnlockedShopItems();
    void SetToggleListeners();
    void SetUnlockedItems();
    void OnRarityToggleChanged(ItemRarity rarity, bool isOn);
    void RefreshBuyButton();
    void SetBuyButtonInteractability(int lockedItemCount, ItemRarity rarity);
    engine::Routine Draw(float waitingTime, int highlights);
    std::optional<int> SelectRandomItem(ItemRarity rarity, bool pick, AnalyticsSource source);
    void PickItem(int itemId, ItemRarity rarity, AnalyticsSource source);
    void UnlockItem(int itemId, ItemRarity rarity);
    void UseItem(int itemId, ItemRarity rarity, AnalyticsSource source);
    void UnUseItem(ItemRarity rarity);
    void SelectItem(int itemId, ItemRarity rarity);
    void DeselectItem(int itemId, ItemRarity rarity);
    void DeselectAllItems(ItemRarity rarity);
    void RemoveOtherCategoryItems(ItemRarity rarity);
    void RemoveOtherCategoryItem(ItemRarity rarity);
    void SetShopItemSelectable(NorvoShopItem& tile);
    void SetShopItemUnSelectable(NorvoShopItem& tile);
    std::optional<EconomicsItemData> EnablePreview(const NorvoShopItem& tile);
    void Destroy3DPreviewObject();
    void ToggleAllButtons(bool interactable);
    void OnRewardedAdDismissed();
    bool Single() const;
    std::vector<ItemCategoryPage*> PagesInUse() const;

    std::map<ItemRarity, std::vector<int>> _unlockedShopItems;
    engine::ObjectRef<engine::GameObject> _3dPreviewObject;
    bool _initialized = false;
    bool _listenersSet = false;
    std::array<std::vector<engine::ObjectRef<NorvoShopItem>>, 3> _tiles;
    engine::ObjectRef<NorvoShopItem> _inUseItem;
    int _previouslySelectedItemId = -2147483647 - 1;
    ItemRarity _previouslySelectedItemRarity = ItemRarity::Common;
    engine::ObjectRef<ItemCategoryPage> _activeItemCategory;
    bool _buyInProgress = false;
    // At most one listener for the rewarded ad: an ad closed without a reward leaves it waiting,
    // and the next reward then pays once.
    engine::EventToken _rewardedListener;
    engine::EventToken _coinsListener;
    engine::Event<const EconomicsItemData&> _newItemUnlocked;
    engine::Event<const EconomicsItemData&> _selectedItemChanged;
    engine::Event<> _onScreenOpened;
    engine::Event<> _onScreenClosed;
};

std::string_view AnalyticsSourceName(NorvoShopScreen::AnalyticsSource source);

}  // namespace NorvoExternals::NorvoGameEconomics
