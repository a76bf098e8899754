#include "game/gameplay/GameplayLauncher.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

SceneLoadingController* Loader() {
    const ControllerManager* locator = ControllerManager::Instance();
    return locator != nullptr ? locator->SceneLoadingController.Get() : nullptr;
}

}  // namespace

void GameplayLauncher::Start() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr || !scenes->IsRegistered(GameplaySceneName)) {
        engine::Log::Warning("GameplayLauncher: no gameplay scene in this build to open");
        return;
    }
    if (Loader() != nullptr) {
        StartRoutine(OpenWhenLoaderIsFree());
        return;
    }
    engine::Log::Info(
        "GameplayLauncher: no scene loader in this build; opening GameplayScene through the engine");
    scenes->LoadScene(GameplaySceneName);
}

engine::Routine GameplayLauncher::OpenWhenLoaderIsFree() {
    co_await engine::WaitUntil([] {
        const SceneLoadingController* loader = Loader();
        return loader == nullptr || !loader->IsChangingScene();
    });
    if (SceneLoadingController* loader = Loader()) {
        loader->OpenScene(std::string(GameplaySceneName));
    }
}

}  // namespace quendle
