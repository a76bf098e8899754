#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "framework/economy_ui/older_economics/GameEconomicsData.h"
#include "framework/economy_ui/older_economics/GameEconomicsScreens.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

class NorvoRateUsPopup;
class NorvoResultScreen;
class NorvoRetryScreen;
class NorvoShopScreen;

// The add-on's one controller of the process: the coin balance in the preferences with its
// first-start grant, the level payout, the screens of the chosen style under the add-on's own
// canvas, the rate-us trigger, and the shop's item operations. Kept across scenes; a second one
// destroys its own object at once.
class GameEconomicsController final : public engine::Component {
public:
    static constexpr const char* GameEconomicsSetupKey = "norvo-game-economics-setup-key";
    static constexpr const char* CoinAmountStorageKey = "norvo-game-economics-module-coin-amount";
    static constexpr const char* RateUsPopupShowedKey = "norvo-game-economics-module-rate-us-popup-showed";
    static constexpr const char* TemplatePath = "NorvoGameEconomics/GameEconomicsController";
    static constexpr const char* HyperCasualUILevelCompletePrefabPath =
        "NorvoGameEconomics/HyperCasualUIPrefabs/NorvoLevelCompletedScreenHC";
    static constexpr const char* HyperCasualUILevelFailPrefabPath =
        "NorvoGameEconomics/HyperCasualUIPrefabs/NorvoLevelFailedScreenHC";
    static constexpr const char* HyperCasualUIShopPrefabPath =
        "NorvoGameEconomics/HyperCasualUIPrefabs/NorvoShopScreenHC";
    static constexpr const char* RealisticUILevelCompletePrefabPath =
        "NorvoGameEconomics/RealisticUIPrefabs/NorvoLevelCompletedScreenRealistic";
    static constexpr const char* RealisticUILevelFailPrefabPath =
        "NorvoGameEconomics/RealisticUIPrefabs/NorvoLevelFailedScreenRealistic";
    static constexpr const char* RealisticUIShopPrefabPath =
        "NorvoGameEconomics/RealisticUIPrefabs/NorvoShopScreenRealistic";
    static constexpr const char* RateUsPopupPrefabPath = "NorvoGameEconomics/RateUsPrefabs/UIRateUs";
    static constexpr int DefaultCoinAmount = 100;
    static constexpr float BaseLevelCoinPayout = 100.0f;
    static constexpr float PayoutIncreasePerLevel = 1.01f;
    static constexpr int PayoutRoundingFactor = 5;

    static GameEconomicsController* Instance() { return _instance.Get(); }

    engine::Event<int, int>& TotalCoinsChanged() { return _totalCoinsChanged; }
    engine::Event<>& InitCompleted() { return _initCompleted; }
    bool IsInitCompleted() const { return _isInitialized; }
    bool DevelopmentMode() const { return _developmentMode; }
    IGameEconomicsScreen* ActiveScreen() const;
    INorvoRetryScreen* NorvoRetryScreen() const;
    INorvoResultScreen* NorvoResultScreen() const;
    INorvoShopScreen* NorvoShopScreen() const;
    INorvoRateUsPopup* NorvoRateUsPopup() const;

    int GetTotalCoins() const;
    // Only a positive amount; raises TotalCoinsChanged.
    void AddCoins(int amount);
    // Only a positive amount not above the balance; the balance after the call either way.
    int RemoveCoins(int amount);
    // The level's payout: 100 coins growing by 1 % a level up to level 200, in steps of 5.
    static int GetLevelCoins(int levelNo);

    void ShowResultScreen(bool success, int currentLevel);
    void ShowRetryScreen(int level, RewardType rewardType);
    void ShowShopScreen();
    void CloseActiveScreen();
    void ShowRateUsPopup();

    // The shop's item operations; without a shop they answer none (or nothing to buy).
    int MinMoneyRequiredToBuyItem() const;
    std::optional<EconomicsItemData> GetSelectedItem() const;
    std::optional<EconomicsItemData> GetSelectedItem(ItemRarity rarity) const;
    std::optional<EconomicsItemData> GetItemById(int itemId, ItemRarity rarity) const;
    std::optional<EconomicsItemData> GetItemByName(const std::string& itemName, ItemRarity rarity) const;
    void UseItemById(int itemId, ItemRarity rarity);
    std::optional<EconomicsItemData> UnlockItemById(int itemId, ItemRarity rarity);
    std::optional<EconomicsItemData> UnlockItemByName(const std::string& itemName, ItemRarity rarity);
    std::optional<EconomicsItemData> UnlockRandomItem();
    const std::vector<EconomicsItemData>& GetAllItems() const { return _allEconomicsItems; }
    // Catalogue items against the shop's unlocked table: an item whose rarity has no list there
    // is in neither.
    std::vector<EconomicsItemData> GetUnlockedItems() const;
    std::vector<EconomicsItemData> GetLockedItems() const;
    // Instantiates the screens of the chosen style; false (logged) when a template is missing or
    // the style is unknown, and then nothing was created.
    bool SetupScreens() { return InstantiateAllScreens(); }

    engine::GameObject* GameEconomicsParent() const { return _gameEconomicsParent.Get(); }
    engine::Camera* GameEconomicsCamera() const { return _shopCamera.Get(); }
    engine::Canvas* EconomicsCanvas() const { return _economicsCanvas.Get(); }
    const struct GameEconomicsData& GameEconomicsData() const { return _gameEconomicsData; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup(bool reset);
    bool InstantiateAllScreens();
    engine::Routine WaitUntilAnalyticsAndRemote();
    void OnResultScreenOpened();
    void OnRateUsPopupClosed();
    std::vector<EconomicsItemData> Filter(bool unlocked) const;

    static inline engine::ObjectRef<GameEconomicsController> _instance;

    engine::Event<> _initCompleted;
    engine::Event<int, int> _totalCoinsChanged;
    engine::ObjectRef<engine::Camera> _shopCamera;
    // The screen components live under the add-on's canvas; held by handle, so a destroyed one
    // reads as none.
    engine::ObjectRef<engine::Component> _activeScreen;
    engine::ObjectRef<class NorvoRetryScreen> _norvoRetryScreen;
    engine::ObjectRef<class NorvoResultScreen> _norvoResultScreen;
    engine::ObjectRef<class NorvoShopScreen> _norvoShopScreen;
    engine::ObjectRef<class NorvoRateUsPopup> _norvoRateUsPopup;
    engine::ObjectRef<engine::GameObject> _gameEconomicsParent;
    engine::ObjectRef<engine::Canvas> _economicsCanvas;
    struct GameEconomicsData _gameEconomicsData;
    bool _isInitialized = false;
    bool _developmentMode = false;
    std::vector<EconomicsItemData> _allEconomicsItems;
    engine::EventToken _resultOpenedListener;
    engine::EventToken _popupClosedListener;
};

}  // namespace NorvoExternals::NorvoGameEconomics
