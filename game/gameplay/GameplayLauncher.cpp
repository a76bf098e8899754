#include "game/gameplay/GameplayLauncher.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

// The level the gameplay scene would play: the profile's, the first without a profile; the
// endless mode needs no record.
std::optional<int> UnplayableLevel(const ControllerManager* locator) {
    const UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
    if (user != nullptr && user->IsUserCompleteAllLevels()) {
        return std::nullopt;
    }
    const int level = user != nullptr ? user->GetUserLevel() : 1;
    if (LevelRecords::LoadForPlay(level)) {
        return std::nullopt;
    }
    return level;
}

}  // namespace

void GameplayLauncher::Start() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr || !scenes->IsRegistered(GameplaySceneName)) {
        engine::Log::Warning("GameplayLauncher: no gameplay scene in this build to open");
        return;
    }
    const ControllerManager* locator = ControllerManager::Instance();
    // The gameplay scene would come straight back here, and the two would take turns for ever.
    if (const std::optional<int> level = UnplayableLevel(locator)) {
        engine::Log::Warning("GameplayLauncher: level " + std::to_string(*level) +
                             " cannot be played; the menu stays open");
        return;
    }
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
