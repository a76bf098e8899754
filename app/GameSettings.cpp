#include "app/GameSettings.h"

#include "framework/core/NorvoSettingsRecords.h"
#include "game/core/VersionProvider.h"
#include "game/meta/profile/AuthSettings.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/social/chat/ChatSettings.h"
#include "game/startup/StoreLinks.h"
#include "platform_clients/core/PlatformClientsSettings.h"

namespace app {

engine::SettingsCatalog GameSettings() {
    engine::SettingsCatalog catalog;
    catalog.Add<quendle::GameBackendSettings>()
        .Add<quendle::AuthSettings>()
        .Add<platform_clients::PlatformClientsSettings>()
        .Add<quendle::StoreLinks>()
        .Add<quendle::ChatSettings>()
        .Add<quendle::VersionProvider>();
    norvo::AddNorvoSettingsRecords(catalog);
    return catalog;
}

}  // namespace app
