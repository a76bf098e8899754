#include "game/startup/GameInstaller.h"

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenDriver.h"
#include "game/startup/StartupScenes.h"

namespace quendle {
namespace {

// Keeps the run's tween driver on an object that survives every scene load; the engine's
// shutdown ends it with the rest.
class TweenDriverHost final : public engine::Component {
public:
    explicit TweenDriverHost(engine::Engine& engine)
        : _driver(std::make_unique<engine::TweenDriver>(engine)) {}
    void OnDestroy() override { _driver.reset(); }

private:
    std::unique_ptr<engine::TweenDriver> _driver;
};

}  // namespace

void GameInstaller::Install(engine::Engine& engine) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& host = world.CreateObject("_TweenDriver");
    host.AddComponent<TweenDriverHost>(engine);
    world.DontDestroyOnLoad(host);
    StartupScenes::Register(engine.Scenes());

    const std::filesystem::path remote = engine::Files::DataFolder() / RemoteSettingsFileName;
    if (engine::Files::Exists(remote)) {
        // A file that cannot be read is reported by the settings and changes nothing.
        engine.MainThread().Post([remote] { (void)engine::RemoteSettings::Current().LoadFile(remote); });
    }
}

}  // namespace quendle
