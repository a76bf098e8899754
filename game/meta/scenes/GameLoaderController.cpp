#include "game/meta/scenes/GameLoaderController.h"

#include <memory>

#include "engine/event/EventToken.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneNames.h"

namespace quendle {

void GameLoaderController::Awake() {
    engine::Log::Warning("Starter Scene Loading!");
    StartRoutine(LoadStarterScene());
}

engine::Routine GameLoaderController::LoadStarterScene() {
    co_await engine::NextFrame();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        engine::Log::Error("GameLoaderController: no scene manager to load StarterScene with");
        co_return;
    }
    // The load destroys the boot scene, this loader with it, before the scene-loaded notification
    // comes: the listener stands on its own and removes itself.
    auto token = std::make_shared<engine::EventToken>();
    *token = scenes->SceneLoaded.Add([scenes, token](const engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name != StarterSceneName) {
            return;
        }
        scenes->SceneLoaded.Remove(*token);
        engine::Log::Warning("Starter Scene Loaded!");
    });
    if (!scenes->LoadScene(StarterSceneName)) {
        scenes->SceneLoaded.Remove(*token);
    }
}

}  // namespace quendle
