/*
 * Runs the coin balance, the screens and the rate-us prompt from one component. Awake claims the
 * instance slot and builds the canvas; Start then calls Setup, which seeds the coins, sorts the
 * catalogue and places the screens under that canvas. Only if this succeeds is InitCompleted
 * raised and the waiting routine started. That routine may hook the result screen's opened event,
 * which leads to the popup, and closing the popup stores a flag that ends the routine early in
 * later sessions. Coins live in the preferences, not in a member, and item queries go to the shop
 * screen.
 */
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy_ui/older_economics/EconomicsFramework.h"
#include "framework/economy_ui/older_economics/NorvoRateUsPopup.h"
#include "framework/economy_ui/older_economics/NorvoResultScreen.h"
#include "framework/economy_ui/older_economics/NorvoRetryScreen.h"
#include "framework/economy_ui/older_economics/NorvoShopScreen.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

struct StyleTemplates {
    const char* levelComplete;
    const char* levelFail;
    const char* shop;
};

// The style comes from settings and may hold a number outside the enumerators; such a value passes
// the switch and gives nullopt, which InstantiateAllScreens reports. The rate-us popup is missing
// here because both styles share it.
std::optional<StyleTemplates> TemplatesOf(GameEconomicsData::Style style) {
    using C = GameEconomicsController;
    switch (style) {
        case GameEconomicsData::Style::HyperCasual:
            return StyleTemplates{C::HyperCasualUILevelCompletePrefabPath,
                                  C::HyperCasualUILevelFailPrefabPath, C::HyperCasualUIShopPrefabPath};
        case GameEconomicsData::Style::Realistic:
            return StyleTemplates{C::RealisticUILevelCompletePrefabPath, C::RealisticUILevelFailPrefabPath,
                                  C::RealisticUIShopPrefabPath};
    }
    return std::nullopt;
}

// The screen component of a template instantiated under the canvas; null (the instance gone)
// when the template has none.
template <class Screen>
Screen* Place(engine::World& world, const char* path, engine::Transform& canvas) {
    engine::GameObject* object = world.Instantiate(path, &canvas);
    Screen* screen = object != nullptr ? object->GetComponent<Screen>() : nullptr;
    if (object != nullptr && screen == nullptr) {
        // The caller gets only the null component, so it would have no handle with which to remove
        // this object later.
        world.DestroyImmediate(*object);
    }
    return screen;
}

}  // namespace

void GameEconomicsController::Awake() {
    // A second controller has to leave before it touches _instance, so the first one stays
    // registered.
    if (Instance() != nullptr) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _instance = this;
    // Read before the canvas is built, because the sorting order comes from it. The style and the
    // development flag are later taken from this same member.
    _gameEconomicsData = engine::Settings::Current<struct GameEconomicsData>();
    engine::World& world = GetWorld();
    engine::GameObject& parent = world.CreateObject("NorvoGameEconomics");
    parent.GetTransform().SetPosition({0.0f, 30000.0f, -30000.0f});
    world.DontDestroyOnLoad(parent);
    _gameEconomicsParent = parent;

    engine::GameObject& canvasObject = world.CreateObject("GameEconomicsCanvas", &parent);
    canvasObject.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(_gameEconomicsData.GameEconomicsCanvasOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1242.0f, 2208.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    scaler.SetReferencePixelsPerUnit(120.0f);
    _economicsCanvas = canvas;
    world.DontDestroyOnLoad(GetGameObject());
}

void GameEconomicsController::Start() {
    Setup(false);
    if (!_isInitialized) {
        return;
    }
    // By now all four screens exist, so handlers may use them. Analytics and remote values may not
    // be ready yet; the routine below waits for those.
    _initCompleted.Invoke();
    StartRoutine(WaitUntilAnalyticsAndRemote());
}

void GameEconomicsController::OnDestroy() {
    // A duplicate that is being destroyed must not clear the slot of the controller that holds it.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void GameEconomicsController::Setup(bool reset) {
    engine::Preferences& prefs = engine::Preferences::Current();
    // The separate key marks that the grant was made, so a player who spends down to 0 coins is
    // not given 100 again at the next start. Listeners that want to hear of the first grant must
    // be attached before Start.
    if (reset || !prefs.HasKey(GameEconomicsSetupKey)) {
        prefs.SetInt(GameEconomicsSetupKey, 1);
        prefs.SetInt(CoinAmountStorageKey, DefaultCoinAmount);
        prefs.Save();
        _totalCoinsChanged.Invoke(0, DefaultCoinAmount);
    }
    _allEconomicsItems = engine::Settings::Current<EconomicsItemCatalog>().Items;
    // Filter walks this list, so its results come out in ascending ItemId order. The stable sort
    // keeps items with equal ids in their catalogue order.
    std::stable_sort(
        _allEconomicsItems.begin(), _allEconomicsItems.end(),
        [](const EconomicsItemData& a, const EconomicsItemData& b) { return a.ItemId < b.ItemId; });
    if (!InstantiateAllScreens()) {
        return;
    }
    _developmentMode = _gameEconomicsData.DevelopmentMode;
    // Set last, so IsInitCompleted does not answer true unless the screens were placed.
    _isInitialized = true;
}

bool GameEconomicsController::InstantiateAllScreens() {
    const auto templates = TemplatesOf(_gameEconomicsData.SelectedStyle);
    if (!templates) {
        engine::Log::Error("[Norvo Game Economics] SelectedStyle " +
                           std::to_string(static_cast<int>(_gameEconomicsData.SelectedStyle)) +
                           " is out of range; the add-on stays off");
        return false;
    }
    engine::World& world = GetWorld();
    // All four names are checked before anything is instantiated, so a missing template is found
    // while the canvas is still empty.
    for (const char* path :
         {templates->levelComplete, templates->levelFail, templates->shop, RateUsPopupPrefabPath}) {
        if (!world.Templates().Contains(path)) {
            engine::Log::Error(std::string("[Norvo Game Economics] No template ") + path +
                               "; the add-on stays off");
            return false;
        }
    }
    // Dereferenced without a check: Awake must have built the canvas before this runs.
    engine::Transform& canvas = _economicsCanvas.Get()->GetTransform();
    // The word class is needed because the accessor of the same name hides the type inside this
    // class's scope.
    _norvoResultScreen = Place<class NorvoResultScreen>(world, templates->levelComplete, canvas);
    if (auto* screen = _norvoResultScreen.Get()) {
        screen->Init();
    }
    _norvoRetryScreen = Place<class NorvoRetryScreen>(world, templates->levelFail, canvas);
    if (auto* screen = _norvoRetryScreen.Get()) {
        screen->Init();
    }
    _norvoShopScreen = Place<class NorvoShopScreen>(world, templates->shop, canvas);
    if (auto* screen = _norvoShopScreen.Get()) {
        // This is the one place that sets _shopCamera, so GameEconomicsCamera gives null until the
        // shop has been placed.
        _shopCamera = screen->PreviewCamera();
        screen->Init();
    }
    _norvoRateUsPopup = Place<class NorvoRateUsPopup>(world, RateUsPopupPrefabPath, canvas);
    if (auto* popup = _norvoRateUsPopup.Get()) {
        popup->Init();
    }
    if (!_norvoResultScreen || !_norvoRetryScreen || !_norvoShopScreen || !_norvoRateUsPopup) {
        engine::Log::Error("[Norvo Game Economics] A screen template holds no screen; the add-on stays off");
        return false;
    }
    return true;
}

IGameEconomicsScreen* GameEconomicsController::ActiveScreen() const {
    // The handle stores a plain component, so the interface is reached by a cast at run time. An
    // empty handle gives null, which CloseActiveScreen relies on.
    return dynamic_cast<IGameEconomicsScreen*>(_activeScreen.Get());
}

INorvoRetryScreen* GameEconomicsController::NorvoRetryScreen() const {
    return _norvoRetryScreen.Get();
}

INorvoResultScreen* GameEconomicsController::NorvoResultScreen() const {
    return _norvoResultScreen.Get();
}

INorvoShopScreen* GameEconomicsController::NorvoShopScreen() const {
    return _norvoShopScreen.Get();
}

INorvoRateUsPopup* GameEconomicsController::NorvoRateUsPopup() const {
    return _norvoRateUsPopup.Get();
}

int GameEconomicsController::GetTotalCoins() const {
    // The fallback equals the first grant, so a read before Setup has stored anything already
    // shows 100.
    return engine::Preferences::Current().GetInt(CoinAmountStorageKey, DefaultCoinAmount);
}

void GameEconomicsController::AddCoins(int amount) {
    if (amount <= 0) {
        return;
    }
    // The limit test below subtracts from the maximum because old + amount could itself overflow;
    // amount is positive here, so the subtraction cannot. With 2,147,483,600 coins and a payout of
    // 100 the balance becomes 2,147,483,647.
    const int old = GetTotalCoins();
    // The balance saturates: a payout never wraps it round to a debt.
    const int updated =
        old > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : old + amount;
    engine::Preferences::Current().SetInt(CoinAmountStorageKey, updated);
    engine::Preferences::Current().Save();
    // Raised after the balance is stored, so a handler that calls GetTotalCoins sees the new
    // value.
    _totalCoinsChanged.Invoke(old, updated);
}

// A refusal shows only in the balance: with 100 coins, removing 30 returns 70, while removing 150
// returns 100 and raises no event.
int GameEconomicsController::RemoveCoins(int amount) {
    const int old = GetTotalCoins();
    if (amount > 0 && old >= amount) {
        engine::Preferences::Current().SetInt(CoinAmountStorageKey, old - amount);
        engine::Preferences::Current().Save();
        _totalCoinsChanged.Invoke(old, old - amount);
    }
    // Read again rather than computed, so a change made by an event handler is included.
    return GetTotalCoins();
}

// Levels below 1 pay as level 1 and those above 200 as level 200. The payout is rounded in units
// of 5: level 3 gives 20.4 units, so 20 and 100 coins; level 4 gives 20.6, so 21 and 105 coins;
// level 200 pays 725.
int GameEconomicsController::GetLevelCoins(int levelNo) {
    const int n = std::clamp(levelNo, 1, 200);
    const float p = std::pow(PayoutIncreasePerLevel, static_cast<float>(n - 1));
    const float v = p * BaseLevelCoinPayout / static_cast<float>(PayoutRoundingFactor);
    return static_cast<int>(std::nearbyint(v)) * PayoutRoundingFactor;
}

void GameEconomicsController::ShowResultScreen(bool success, int currentLevel) {
    if (auto* screen = _norvoResultScreen.Get()) {
        // Set before Setup, so code that runs while the screen opens already finds it as the
        // active one.
        _activeScreen = screen;
        screen->Setup(success, currentLevel, currentLevel);
    }
}

void GameEconomicsController::ShowRetryScreen(int level, RewardType rewardType) {
    if (auto* screen = _norvoRetryScreen.Get()) {
        _activeScreen = screen;
        screen->Setup(level, rewardType);
    }
}

void GameEconomicsController::ShowShopScreen() {
    if (auto* screen = _norvoShopScreen.Get()) {
        _activeScreen = screen;
        screen->Setup();
    }
    EconomicsFramework::DispatchExternal({"GEM_Shop_Screen_Opened"});
}

void GameEconomicsController::CloseActiveScreen() {
    IGameEconomicsScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    // Cleared before closing, so a handler that calls CloseActiveScreen again finds nothing to
    // close, and one that shows another screen does not have its choice overwritten.
    _activeScreen = nullptr;
    screen->CloseScreen();
}

engine::Routine GameEconomicsController::WaitUntilAnalyticsAndRemote() {
    // The manager is fetched anew at each check because it may not exist yet when the routine
    // starts.
    co_await engine::WaitUntil([] {
        const norvo::IAnalyticsManager* analytics = EconomicsFramework::Analytics();
        return analytics != nullptr && analytics->IsReadyToTrack();
    });
    EconomicsFramework::DispatchExternal({"GEM_Game_Economics_Initialized"});
    // The initialized event above is sent in every session that reaches this point; only the popup
    // part is skipped once the popup has been closed.
    if (engine::Preferences::Current().GetInt(RateUsPopupShowedKey, 0) == 1) {
        co_return;
    }
    // The remote flag is read only after the testing manager reports completion. There is no
    // timeout, so if that never happens the automatic popup stays off for the session.
    co_await engine::WaitUntil([] {
        const norvo::IABTestingManager* ab = EconomicsFramework::ABTesting();
        return ab != nullptr && ab->IsInitCompleted();
    });
    if (!EconomicsFramework::ABTesting()->GetBool("NorvoRateUsActive")) {
        co_return;
    }
    if (auto* screen = _norvoResultScreen.Get()) {
        _resultOpenedListener = screen->OnScreenOpened().Add([this] { OnResultScreenOpened(); });
    }
}

void GameEconomicsController::OnResultScreenOpened() {
    const norvo::IAdManager* ads = EconomicsFramework::Ads();
    norvo::IABTestingManager* ab = EconomicsFramework::ABTesting();
    // Tested at each opening of the result screen until the popup is shown. With a remote level of
    // 5, a last played level of 4 does nothing, while 5 or 7 triggers it.
    if (ads != nullptr && ab != nullptr && ads->LastPlayedLevel() >= ab->GetInt("NorvoRateUsLevel")) {
        ShowRateUsPopup();
    }
}

void GameEconomicsController::ShowRateUsPopup() {
    auto* popup = _norvoRateUsPopup.Get();
    if (popup == nullptr) {
        return;
    }
    if (auto* screen = _norvoResultScreen.Get()) {
        // Stops later openings from showing the popup again. When the trigger led here, this runs
        // inside that same event's call, so the event has to tolerate removal during dispatch.
        screen->OnScreenOpened().Remove(_resultOpenedListener);
    }
    _resultOpenedListener = {};
    // A repeated call would otherwise leave two close listeners with only the newer token kept.
    // The new one is attached before Setup, so an immediate close is still heard.
    popup->OnPopupClosed().Remove(_popupClosedListener);
    _popupClosedListener = popup->OnPopupClosed().Add([this] { OnRateUsPopupClosed(); });
    popup->Setup();
}

void GameEconomicsController::OnRateUsPopupClosed() {
    if (auto* popup = _norvoRateUsPopup.Get()) {
        popup->OnPopupClosed().Remove(_popupClosedListener);
    }
    _popupClosedListener = {};
    // The flag is written on closing, not on showing, so a session that ends with the popup still
    // open leaves it eligible for the next one.
    engine::Preferences::Current().SetInt(RateUsPopupShowedKey, 1);
    engine::Preferences::Current().Save();
}

int GameEconomicsController::MinMoneyRequiredToBuyItem() const {
    const auto* shop = _norvoShopScreen.Get();
    // The largest int stands for no price, so a smaller balance fails an affordability comparison.
    return shop != nullptr ? shop->MinMoneyRequiredToBuyItem() : std::numeric_limits<int>::max();
}

std::optional<EconomicsItemData> GameEconomicsController::GetSelectedItem() const {
    const auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->GetSelectedItem() : std::nullopt;
}

std::optional<EconomicsItemData> GameEconomicsController::GetSelectedItem(ItemRarity rarity) const {
    const auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->GetSelectedItem(rarity) : std::nullopt;
}

std::optional<EconomicsItemData> GameEconomicsController::GetItemById(int itemId, ItemRarity rarity) const {
    const auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->GetItemById(itemId, rarity) : std::nullopt;
}

std::optional<EconomicsItemData> GameEconomicsController::GetItemByName(const std::string& itemName,
                                                                        ItemRarity rarity) const {
    const auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->GetItemByName(itemName, rarity) : std::nullopt;
}

void GameEconomicsController::UseItemById(int itemId, ItemRarity rarity) {
    if (auto* shop = _norvoShopScreen.Get()) {
        shop->UseItemById(itemId, rarity);
    }
}

std::optional<EconomicsItemData> GameEconomicsController::UnlockItemById(int itemId, ItemRarity rarity) {
    auto* shop = _norvoShopScreen.Get();
    if (shop == nullptr) {
        return std::nullopt;
    }
    shop->UnlockItemById(itemId, rarity);
    // The answer comes from a fresh lookup, so receiving an item does not prove that this call
    // unlocked it.
    return GetItemById(itemId, rarity);
}

std::optional<EconomicsItemData> GameEconomicsController::UnlockItemByName(const std::string& itemName,
                                                                           ItemRarity rarity) {
    auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->UnlockItemByName(itemName, rarity) : std::nullopt;
}

std::optional<EconomicsItemData> GameEconomicsController::UnlockRandomItem() {
    auto* shop = _norvoShopScreen.Get();
    return shop != nullptr ? shop->UnlockRandomItem() : std::nullopt;
}

std::vector<EconomicsItemData> GameEconomicsController::GetUnlockedItems() const {
    return Filter(true);
}

std::vector<EconomicsItemData> GameEconomicsController::GetLockedItems() const {
    return Filter(false);
}

// Splits the catalogue by the shop's table of unlocked ids per rarity. If a rarity's list holds 1
// and 3 and the catalogue has 1, 2 and 3 of it, true picks 1 and 3 and false picks 2. Without a
// shop both answers are empty.
std::vector<EconomicsItemData> GameEconomicsController::Filter(bool unlocked) const {
    std::vector<EconomicsItemData> picked;
    const auto* shop = _norvoShopScreen.Get();
    if (shop == nullptr) {
        return picked;
    }
    const auto& table = shop->UnLockedItemCount();
    for (const EconomicsItemData& item : _allEconomicsItems) {
        // The id is looked up only in the list of the item's own rarity, so the same id unlocked
        // under another rarity does not count.
        const auto list = table.find(item.ItemRarity);
        if (list == table.end()) {
            continue;
        }
        const bool has =
            std::find(list->second.begin(), list->second.end(), item.ItemId) != list->second.end();
        if (has == unlocked) {
            picked.push_back(item);
        }
    }
    return picked;
}

}  // namespace NorvoExternals::NorvoGameEconomics
