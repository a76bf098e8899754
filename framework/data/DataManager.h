#pragma once

#include <memory>

#include "engine/event/EventToken.h"
#include "framework/core/DataSettings.h"
#include "framework/core/IDataManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The data module: the stores of the seven framework records, loaded synchronously inside
// Initialize from the current preferences store. A missing (or unreadable) record is written from
// its default and the whole set loaded once more; records still missing then are logged once
// and stay empty. It completes when its module step has finished, and from then on counts the
// ad module's interstitials into the tracking record. While the framework runs it notes every few
// seconds in the stored tracking record that the application still runs, so a killed run's
// session closes at that time in the next run.
class DataManager : public ModuleBase<IDataSettings>, public IDataManager, public DataModule {
public:
    ~DataManager() override;

    void Initialize(std::shared_ptr<IDataSettings> settings) override;
    void Update(float deltaTime) override;

    std::shared_ptr<GameData<PublicAccountData>> GetPublicAccount() const override { return _publicAccount; }
    std::shared_ptr<GameData<PrivateAccountData>> GetPrivateAccount() const override {
        return _privateAccount;
    }
    std::shared_ptr<GameData<CurrencyData>> GetCurrency() const override { return _currency; }
    std::shared_ptr<GameData<InventoryData>> GetInventory() const override { return _inventory; }
    std::shared_ptr<GameData<TrackingData>> GetTracking() const override { return _tracking; }
    std::shared_ptr<GameData<PlayerData>> GetPlayerData() const override { return _playerData; }
    std::shared_ptr<GameData<AdvertisementData>> GetAdData() const override { return _adData; }
    bool IsCurrencyNeedsInitialization() const override { return _currencyNeedsInitialization; }
    void SetCurrencyNeedsInitialization(bool value) override { _currencyNeedsInitialization = value; }
    bool IsInventoryNeedsInitialization() const override { return _inventoryNeedsInitialization; }
    void SetInventoryNeedsInitialization(bool value) override { _inventoryNeedsInitialization = value; }

    // Deletes every key of the preferences store (not only the records'), then loads all seven
    // records from their defaults into new stores.
    void HardReset();
    int LoadAttemptCount() const { return _loadAttemptCount; }

private:
    void SetUpStores();
    template <class T>
    bool Load(const std::shared_ptr<GameData<T>>& store);
    template <class T>
    void OnResult(bool success, const std::string& message);
    void OnModulesLoaded();

    std::shared_ptr<GameData<PublicAccountData>> _publicAccount;
    std::shared_ptr<GameData<PrivateAccountData>> _privateAccount;
    std::shared_ptr<GameData<InventoryData>> _inventory;
    std::shared_ptr<GameData<CurrencyData>> _currency;
    std::shared_ptr<GameData<TrackingData>> _tracking;
    std::shared_ptr<GameData<PlayerData>> _playerData;
    std::shared_ptr<GameData<AdvertisementData>> _adData;
    bool _currencyNeedsInitialization = false;
    bool _inventoryNeedsInitialization = false;
    int _loadAttemptCount = 0;
    float _sinceSeen = 0.0f;
    std::shared_ptr<SDKInitializationStep> _moduleStep;
    engine::EventToken _stepListener;
};

}  // namespace norvo
