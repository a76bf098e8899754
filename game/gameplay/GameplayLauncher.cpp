/*
 * Decides on Start whether and how the gameplay scene is opened. The checks run in order: the
 * scene must be registered, no level may have just been left as unplayable, and then the loader
 * found through ControllerManager is preferred to the engine's own SceneManager.
 */
#include "game/gameplay/GameplayLauncher.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {

void GameplayLauncher::Start() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr || !scenes->IsRegistered(GameplaySceneName)) {
        engine::Log::Warning("GameplayLauncher: no gameplay scene in this build to open");
        return;
    }
    // The gameplay scene would come straight back here, and the two would take turns for ever.
    if (const int level = std::exchange(GamePlaySceneController::LeftUnplayableLevel, 0); level != 0) {
        // The exchange above clears the level as it reads it, so the menu is held open once per
        // failure. If level 7 was left, this Start stops here, and the next one finds 0 and opens
        // the scene.
        engine::Log::Warning("GameplayLauncher: level " + std::to_string(level) +
                             " cannot be played; the menu stays open");
        return;
    }
    const ControllerManager* locator = ControllerManager::Instance();
    if (SceneLoadingController* loader =
            locator != nullptr ? locator->SceneLoadingController.Get() : nullptr) {
        loader->OpenScene(std::string(GameplaySceneName));
        return;
    }
    engine::Log::Info(
        "GameplayLauncher: no scene loader in this build; opening GameplayScene through the engine");
    scenes->LoadScene(GameplaySceneName);
}

}  // namespace quendle
