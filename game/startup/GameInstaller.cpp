#include "game/startup/GameInstaller.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/NorvoGameManager.h"
#include "game/board/BoardPhysics.h"
#include "game/designer/LevelDesignerScene.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/meta/profile/AnalyticsModuleReadiness.h"
#include "game/startup/DeviceServices.h"
#include "game/startup/StartupScenes.h"
#include "web3/OmnaraStartup.h"

namespace quendle {

void GameInstaller::Install(engine::Engine& engine, engine::EngineServices& services) {
    BoardPhysics::Configure(services.Physics());
    StartupScenes::Register(engine.Scenes());
    GameplaySceneBuilder::Install(engine, services);
    LevelDesignerScene::Register(engine.Scenes(), engine.GetWorld());
    DeviceServices::Install(engine.GetWorld());
    // The web3 SDK starts itself around the first scene.
    omnara::OmnaraStartup::Install(engine);
    // The sign-in waits for the framework host's analytics module.
    AnalyticsModuleReadiness::SetCheck([] {
        const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        const norvo::IAnalyticsManager* analytics = host != nullptr ? host->AnalyticsManager() : nullptr;
        return analytics != nullptr && analytics->IsInitCompleted();
    });

    const std::filesystem::path remote = engine::Files::DataFolder() / RemoteSettingsFileName;
    if (engine::Files::Exists(remote)) {
        // A file that cannot be read is reported by the settings and changes nothing.
        engine.MainThread().Post([remote] { (void)engine::RemoteSettings::Current().LoadFile(remote); });
    }
}

}  // namespace quendle
