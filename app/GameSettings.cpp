#include "app/GameSettings.h"

#include "framework/core/NorvoSettingsRecords.h"
#include "game/core/VersionProvider.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/startup/StoreLinks.h"
#include "platform_clients/core/PlatformClientsSettings.h"

namespace app {

engine::SettingsCatalog GameSettings() {
    engine::SettingsCatalog catalog;
    catalog.Add<quendle::GameBackendSettings>()
        .Add<quendle::AuthSettings>()
        .Add<platform_clients::PlatformClientsSettings>()
        .Add<quendle::StoreLinks>()
        .Add<quendle::VersionProvider>()
        .Add<quendle::PowerUpConfigList>();
    norvo::AddNorvoSettingsRecords(catalog);
    return catalog;
}

}  // namespace app
