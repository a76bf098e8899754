/*
 * Fills seven record stores from preferences during Initialize and repeats the whole set once,
 * because a failed request only writes a default that a second pass has to read back. Completion
 * is separate from loading: the module step's event later attaches the interstitial listeners and
 * completes the module. Update and those listeners work on the tracking record that loading left
 * behind, so they first check that there is something to work on.
 */
#include "framework/data/DataManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/IAdManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {
namespace {

// As often as player modelling samples its records.
constexpr float SeenIntervalSeconds = 5.0f;

}  // namespace

// The step is shared and may outlive the module, and its listener captures this, so the listener
// has to come off here.
DataManager::~DataManager() {
    if (_moduleStep) {
        _moduleStep->Initialized().Remove(_stepListener);
    }
}

void DataManager::Initialize(std::shared_ptr<IDataSettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    SetUpStores();
    _moduleStep = GetInitializationStep();
    if (!_moduleStep) {
        engine::Log::Error("[DATA] The data module has no module step; it never completes");
        return;
    }
    // The step finishes on the main thread; the module takes its listener off when it goes.
    _stepListener = _moduleStep->Initialized().Add([this] { OnModulesLoaded(); });
}

void DataManager::SetUpStores() {
    ++_loadAttemptCount;
    _publicAccount =
        std::make_shared<GameData<PublicAccountData>>(std::string(PublicAccountData::storageKey));
    _privateAccount =
        std::make_shared<GameData<PrivateAccountData>>(std::string(PrivateAccountData::storageKey));
    _inventory = std::make_shared<GameData<InventoryData>>(std::string(InventoryData::storageKey));
    _currency = std::make_shared<GameData<CurrencyData>>(std::string(CurrencyData::storageKey));
    _tracking = std::make_shared<GameData<TrackingData>>(std::string(TrackingData::storageKey));
    _playerData = std::make_shared<GameData<PlayerData>>(std::string(PlayerData::storageKey));
    _adData = std::make_shared<GameData<AdvertisementData>>(std::string(AdvertisementData::storageKey));

    // Each request completes within the call; every store is asked even after one failed.
    bool complete = Load(_publicAccount);
    complete = Load(_privateAccount) && complete;
    complete = Load(_inventory) && complete;
    complete = Load(_currency) && complete;
    complete = Load(_tracking) && complete;
    complete = Load(_playerData) && complete;
    complete = Load(_adData) && complete;
    if (complete) {
        return;
    }
    // The first pass calls this method again; the second has a count of 2 and stops here, so
    // storage that does not keep the defaults cannot cause endless recursion.
    if (_loadAttemptCount > 1) {
        engine::Log::Error("Data Loading Failed !");
        return;
    }
    SetUpStores();
}

// Success is judged by the record the store holds afterwards, not by the callback. The listener is
// attached for this one request only; left on, a later failed request would overwrite storage
// through OnResult.
template <class T>
bool DataManager::Load(const std::shared_ptr<GameData<T>>& store) {
    store->ResetData();
    const engine::EventToken handler = store->SubscribeResultCallbackListener(
        [this](std::string_view, bool success, const std::string& message) {
            OnResult<T>(success, message);
        });
    store->RequestData();
    store->UnsubscribeResultCallbackListener(handler);
    return store->Data() != nullptr;
}

template <class T>
void DataManager::OnResult(bool success, const std::string& message) {
    engine::Log::Info(message);
    if (success) {
        return;
    }
    // The default goes to preferences and not into the store being loaded, so Load still returns
    // false and SetUpStores makes its second pass.
    T::StoreDefaultData();
    if constexpr (std::is_same_v<T, CurrencyData>) {
        _currencyNeedsInitialization = true;
    } else if constexpr (std::is_same_v<T, InventoryData>) {
        _inventoryNeedsInitialization = true;
    }
}

void DataManager::OnModulesLoaded() {
    _moduleStep->Initialized().Remove(_stepListener);
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (IAdManager* ads = host != nullptr ? host->AdManager() : nullptr) {
        ads->SubscribeInterstitialAdTriggered([this](const std::string&, const std::string&) {
            if (_tracking) {
                _tracking->SaveData();
                _tracking->RequestData();
            }
        });
        ads->SubscribeInterstitialAdDismissed([this](const std::string&, const std::string&) {
            if (TrackingData* tracking = _tracking ? _tracking->Data() : nullptr) {
                tracking->ProcessInterstitialShow();
            }
        });
    }
    CompleteInitialization();
}

void DataManager::Update(float deltaTime) {
    _sinceSeen += deltaTime;
    TrackingData* tracking = _tracking ? _tracking->Data() : nullptr;
    // The sum keeps growing while the application is not visible, so the first visible update
    // after five seconds writes at once. With updates of 0.5 the tenth reaches 5.0 and writes.
    if (_sinceSeen < SeenIntervalSeconds || tracking == nullptr || !tracking->Visible()) {
        return;
    }
    _sinceSeen = 0.0f;
    tracking->MarkSeen();
    _tracking->SaveData();
}

void DataManager::HardReset() {
    // With the old count the first pass after the deletion would pass for a retry, and the
    // defaults it writes would not be read back.
    _loadAttemptCount = 0;
    engine::Preferences::Current().DeleteAll();
    SetUpStores();
}

}  // namespace norvo
