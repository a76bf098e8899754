/*
 * Gathers the settings records of the game, the device layer, the platform clients, the framework
 * and web3 into one catalog. The record types named here are added one by one, and two helpers
 * then add those that the framework and web3 list themselves. Each call builds a new catalog and
 * returns it by value. HeadlessRunner takes such a catalog and loads the settings file through it
 * before it makes the engine.
 */
#include "app/GameSettings.h"

#include "device/advertising_id/LocalAdvertisingIdentifier.h"
#include "device/debug_panel/DebugPanelSettings.h"
#include "device/evm_gateway/JsonRpcEvmGateway.h"
#include "device/install_attribution/LocalInstallAttribution.h"
#include "device/installed_apps/LocalInstalledApps.h"
#include "device/notifications/LocalNotifications.h"
#include "device/push/LocalPushService.h"
#include "device/store/LocalPlatformStore.h"
#include "device/wallet_app/LocalWalletApp.h"
#include "framework/core/NorvoSettingsRecords.h"
#include "framework/economy_ui/auto_quality/NorvoAutoQualityInitializer.h"
#include "framework/economy_ui/older_economics/GameEconomicsData.h"
#include "game/core/VersionProvider.h"
#include "game/glue/TenjinSettings.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/shared_popups/PopupLinks.h"
#include "game/notifications/PushSettings.h"
#include "game/social/RankingSettings.h"
#include "game/social/chat/ChatSettings.h"
#include "game/startup/StoreLinks.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "web3/OmnaraConfigs.h"

namespace app {

// GameSettings_test compares the sorted names of this catalog with the files in the config folder
// and with its own table of cases. A new record therefore needs a case there too, while its place
// in this list does not matter to those tests.
engine::SettingsCatalog GameSettings() {
    engine::SettingsCatalog catalog;
    catalog.Add<quendle::GameBackendSettings>();
    catalog.Add<quendle::AuthSettings>();
    catalog.Add<platform_clients::PlatformClientsSettings>();
    catalog.Add<quendle::StoreLinks>();
    catalog.Add<quendle::PopupLinks>();
    catalog.Add<device::DebugPanelSettings>();
    catalog.Add<quendle::VersionProvider>();
    catalog.Add<device::AdvertisingIdSettings>();
    catalog.Add<quendle::PushSettings>();
    catalog.Add<device::NotificationsSettings>();
    catalog.Add<NorvoExternals::NorvoAutoQuality::AutoQuality>();
    catalog.Add<device::PushServiceSettings>();
    catalog.Add<device::StoreSettings>();
    catalog.Add<quendle::RankingSettings>();
    catalog.Add<quendle::ChatSettings>();
    catalog.Add<quendle::PowerUpConfigList>();
    catalog.Add<device::InstalledAppsSettings>();
    catalog.Add<device::WalletAppSettings>();
    catalog.Add<NorvoExternals::NorvoGameEconomics::GameEconomicsData>();
    catalog.Add<NorvoExternals::NorvoGameEconomics::EconomicsItemCatalog>();
    catalog.Add<device::EvmGatewaySettings>();
    catalog.Add<device::InstallAttributionSettings>();
    catalog.Add<quendle::TenjinSettings>();
    // Records with no line above, such as AdSettings and OmnaraWallet, come in through these two
    // calls.
    norvo::AddNorvoSettingsRecords(catalog);
    omnara::OmnaraConfigs::AddSettingsRecords(catalog);
    return catalog;
}

}  // namespace app
