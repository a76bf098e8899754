#pragma once

#include <memory>

#include "framework/core/AccountData.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/GameData.h"
#include "framework/core/IModule.h"
#include "framework/core/InventoryData.h"
#include "framework/core/PlayerData.h"
#include "framework/core/TrackingData.h"

namespace norvo {

class IDataSettings {
public:
    virtual ~IDataSettings() = default;
};

// The data module: the stores of the framework's seven records (null before the module has
// initialised). Whoever changes a held record saves it through its store.
class IDataManager : public virtual IModule {
public:
    virtual std::shared_ptr<GameData<PublicAccountData>> GetPublicAccount() const = 0;
    virtual std::shared_ptr<GameData<PrivateAccountData>> GetPrivateAccount() const = 0;
    virtual std::shared_ptr<GameData<CurrencyData>> GetCurrency() const = 0;
    virtual std::shared_ptr<GameData<InventoryData>> GetInventory() const = 0;
    virtual std::shared_ptr<GameData<TrackingData>> GetTracking() const = 0;
    virtual std::shared_ptr<GameData<PlayerData>> GetPlayerData() const = 0;
    virtual std::shared_ptr<GameData<AdvertisementData>> GetAdData() const = 0;
    // Set when that record was written from its default, for the game-mod module to seed it.
    virtual bool IsCurrencyNeedsInitialization() const = 0;
    virtual void SetCurrencyNeedsInitialization(bool value) = 0;
    virtual bool IsInventoryNeedsInitialization() const = 0;
    virtual void SetInventoryNeedsInitialization(bool value) = 0;
};

}  // namespace norvo
