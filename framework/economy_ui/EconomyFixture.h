#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/core/NorvoGameManager.h"
#include "framework/data/DataFixture.h"
#include "framework/economy_ui/GameEconomicsManager.h"
#include "framework/economy_ui/GameModManager.h"
#include "framework/host_modules/HostModules.h"

namespace norvo::testing {

// The framework with both economy modules on a preferences store in a SQLite file and a device
// clock the test moves (the server clock is the device clock: the logins carry no server time).
// The content is the shipped assets unless the test writes its own before starting.
class EconomyFixture : public DataFixture {
protected:
    EconomyFixture() : DataFixture(HostModuleInstallers()) {}

    GameEconomicsManager& Economics() {
        return dynamic_cast<GameEconomicsManager&>(*NorvoGameManager::Instance()->GameEconomicsManager());
    }
    GameModManager& GameMods() {
        return dynamic_cast<GameModManager&>(*NorvoGameManager::Instance()->GameModManager());
    }
    CurrencyData& Currency() { return *Data().GetCurrency()->Data(); }
    InventoryData& Inventory() { return *Data().GetInventory()->Data(); }
    std::string Stored(std::string_view key) const { return store->GetString(key); }
    ContentItemRef Offer(int id) {
        ContentItemRef offer = Economics().GetOfferByID(id);
        EXPECT_NE(offer, nullptr) << id;
        return offer;
    }
    void SetNow(std::int64_t unixMilliseconds) { clock.Set(engine::UnixMilliseconds{unixMilliseconds}); }

    // The game-mod asset with these content items and rewards (JSON arrays).
    void WriteContent(const std::string& items, const std::string& rewards = "[]") {
        WriteAsset("GameModSettings", R"({"_moduleInitializationStep": "GameModModule", "contentItems": )" +
                                          items + R"(, "rewards": )" + rewards + "}");
    }
    // The economy asset with these payout items and specifications (JSON arrays).
    void WritePayouts(const std::string& items, const std::string& specs) {
        WriteAsset("GameEconomicsSettings", R"({"_moduleInitializationStep": "GameEconomicsModule", )"
                                            R"("payoutContentItems": )" +
                                                items + R"(, "allPayoutSpecs": )" + specs + "}");
    }
};

}  // namespace norvo::testing
