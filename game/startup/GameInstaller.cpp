#include "game/startup/GameInstaller.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "game/board/BoardPhysics.h"
#include "game/gameplay/GameplayScene.h"
#include "game/startup/DeviceServices.h"
#include "game/startup/StartupScenes.h"

namespace quendle {

void GameInstaller::Install(engine::Engine& engine, engine::EngineServices& services) {
    BoardPhysics::Configure(services.Physics());
    StartupScenes::Register(engine.Scenes());
    GameplayScene::Install(engine, services);
    DeviceServices::Install(engine.GetWorld());

    const std::filesystem::path remote = engine::Files::DataFolder() / RemoteSettingsFileName;
    if (engine::Files::Exists(remote)) {
        // A file that cannot be read is reported by the settings and changes nothing.
        engine.MainThread().Post([remote] { (void)engine::RemoteSettings::Current().LoadFile(remote); });
    }
}

}  // namespace quendle
