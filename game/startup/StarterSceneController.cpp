/*
 * Runs the start sequence as a chain of steps that share the controller references copied from the
 * locator in Start. Network set-up comes before profile set-up, and the profile's completion
 * callback leads to the routine that ends by opening the menu. An empty reference does not stop
 * the chain: the step reports the call it skips and the next one runs. When there is a profile
 * controller, the menu therefore waits for it to report ready.
 */
#include "game/startup/StarterSceneController.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "StarterSceneController";

}  // namespace

// The references are taken once, here. Without a locator they stay empty, and the sequence still
// runs through its skip branches down to the engine's own scene load.
void StarterSceneController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _facebookController = locator->FacebookController;
        _syncController = locator->SyncController;
        _matchMakingController = locator->MatchMakingController;
        _analyticsController = locator->AnalyticsController;
        _timeController = locator->TimeController;
        _configController = locator->ConfigController;
        _tutorialController = locator->TutorialController;
        _networkController = locator->NetworkController;
        _sceneLoadingController = locator->SceneLoadingController;
    } else {
        engine::Log::Error("StarterSceneController: no ControllerManager has woken");
    }
    InitNetwork();
    InitUser();
}

void StarterSceneController::InitNetwork() {
    if (NetworkController* network = _networkController.Get()) {
        network->Init();
    } else {
        SkipAbsentControllerCall(Caller, "NetworkController.Init");
    }
}

void StarterSceneController::InitUser() {
    if (UserController* user = _userController.Get()) {
        // The callback holds a plain pointer to this component, so the component has to be alive
        // when the profile reports. Repeated reports are ignored by OnUserReady.
        user->InitUser([this] { OnUserReady(); });
        return;
    }
    // Without the profile controller the sequence goes on as if the profile were ready.
    SkipAbsentControllerCall(Caller, "UserController.InitUser");
    OnUserReady();
}

void StarterSceneController::OnUserReady() {
    // The menu is opened once per start sequence, however often the profile reports ready.
    if (_userReady) {
        return;
    }
    // Set before the routine starts, so a second report arriving during one of its waits finds the
    // flag up.
    _userReady = true;
    StartRoutine(OpenMenuWhenReady());
}

engine::Routine StarterSceneController::OpenMenuWhenReady() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    InitSync();
    CountSession();
    // Memory is freed as it is released here, so only the asset unload is waited for.
    co_await engine::WaitFor(UnloadUnusedAssets());
    // Game time, so the time scale changes the wait: with 10 ms frames it takes 25 frames at scale
    // 1 and 13 at scale 2 (12.5 rounded up).
    co_await engine::WaitForSeconds(MenuDelaySeconds);
    OpenMenuScene();
}

void StarterSceneController::InitSync() {
    if (SyncController* sync = _syncController.Get()) {
        sync->Init();
    } else {
        SkipAbsentControllerCall(Caller, "SyncController.Init");
    }
}

void StarterSceneController::CountSession() {
    if (UserController* user = _userController.Get()) {
        user->IncreaseSessionCount();
        user->CheckMaxLevelChanged();
    } else {
        SkipAbsentControllerCall(Caller, "UserController.IncreaseSessionCount");
        SkipAbsentControllerCall(Caller, "UserController.CheckMaxLevelChanged");
    }
}

engine::AsyncOperation StarterSceneController::UnloadUnusedAssets() {
    if (engine::Engine* running = engine::Engine::Current()) {
        return running->UnloadUnusedAssets();
    }
    return engine::AsyncOperation::Completed();
}

void StarterSceneController::OpenMenuScene() {
    if (SceneLoadingController* loader = _sceneLoadingController.Get()) {
        loader->OpenScene(std::string(MenuSceneName));
        return;
    }
    SkipAbsentControllerCall(Caller, "SceneLoadingController.OpenScene(\"MenuScene\")");
    // Without the loader the engine's scene manager loads the menu directly; without that too, the
    // sequence ends with an error in the log.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        engine::Log::Info("StarterSceneController: loading MenuScene through the engine");
        scenes->LoadScene(MenuSceneName);
    } else {
        engine::Log::Error("StarterSceneController: no scene manager to open MenuScene with");
    }
}

}  // namespace quendle
