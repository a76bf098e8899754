/*
 * Runs a scene change as a chain of callbacks: OpenScene fades in, OnFadeInCompleted clears the
 * popups and loads the empty scene, OnSceneLoaded starts LoadNextScene, and OnActiveSceneChanged
 * fades out and reports the end. _changing is held from the first step to the last and turns
 * further requests into _nextScene. The two listening flags tell which event tokens are live. The
 * component has to outlive both scene loads, since the later steps run on it.
 */
#include "game/meta/scenes/SceneLoadingController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/popups/PopupController.h"

namespace quendle {

void SceneLoadingController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
    }
}

void SceneLoadingController::OnDestroy() {
    StopListening();
}

// A scene name that is not registered is refused before the _changing check, so it cannot push out
// a request already waiting in _nextScene.
void SceneLoadingController::OpenScene(std::string sceneName) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr || !scenes->IsRegistered(sceneName)) {
        engine::Log::Error("SceneLoadingController: no scene \"" + sceneName + "\" to open");
        return;
    }
    if (!scenes->IsRegistered(EmptySceneName)) {
        // Without the transition scene the change could never finish and the screen would stay dark.
        engine::Log::Error("SceneLoadingController: no transition scene; \"" + sceneName +
                           "\" is not opened");
        return;
    }
    if (_changing) {
        // A scene that moves on as it starts asks while its own fade-out still runs: it goes next.
        engine::Log::Info("SceneLoadingController: \"" + sceneName +
                          "\" opens once the change running now ends");
        _nextScene = std::move(sceneName);
        return;
    }
    _changing = true;
    engine::Time::SetTimeScale(1.0);
    // Without an overlay the change still goes through, just with no fade.
    if (!DarkImage) {
        OnFadeInCompleted(std::move(sceneName));
        return;
    }
    // Puts alpha back to 0, so the fade starts from transparent.
    DarkImage->SetColor(_darkColor);
    DarkImage->GetGameObject().SetActive(true);
    engine::Tweens::Fade(*DarkImage, 1.0f, FadeInSpeed)
        .SetLink(*this)
        .OnComplete([this, sceneName = std::move(sceneName)] { OnFadeInCompleted(sceneName); });
}

void SceneLoadingController::OnFadeInCompleted(std::string sceneName) {
    // Set a second time because the old scene kept running during the fade-in and may have changed
    // it.
    engine::Time::SetTimeScale(1.0);
    if (!_popupController) {
        if (ControllerManager* locator = ControllerManager::Instance()) {
            _popupController = locator->PopupController;
        }
    }
    if (PopupController* popups = _popupController.Get()) {
        // The queue is emptied first, so closing the active popup leaves none waiting to follow
        // it.
        popups->ClearPopupQueue();
        popups->CloseActivePopupImmediate(nullptr);
    }
    LoadEmptyScene([this, sceneName = std::move(sceneName)] { StartRoutine(LoadNextScene(sceneName)); });
}

void SceneLoadingController::LoadEmptyScene(std::function<void()> onEmptySceneLoaded) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        return;
    }
    _onEmptySceneLoaded = std::move(onEmptySceneLoaded);
    // The listener is added before the load is asked for, so the notification cannot be missed,
    // and the flag keeps a repeated call from adding a second one.
    if (!_listeningLoaded) {
        _sceneLoadedToken = scenes->SceneLoaded.Add(
            [this](const engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
        _listeningLoaded = true;
    }
    scenes->LoadScene(EmptySceneName);
}

void SceneLoadingController::OnSceneLoaded(const engine::Scene& scene) {
    if (scene.name != EmptySceneName) {
        return;
    }
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->SceneLoaded.Remove(_sceneLoadedToken);
    }
    _listeningLoaded = false;
    // Moved out and cleared before the call, so a continuation that calls LoadEmptyScene again
    // does not have its new callback wiped.
    std::function<void()> continuation = std::move(_onEmptySceneLoaded);
    _onEmptySceneLoaded = nullptr;
    if (continuation) {
        continuation();
    }
}

// The name is taken by value because the routine goes on after its caller has returned. The
// one-frame wait also moves the next load out of the SceneLoaded notification that started it.
engine::Routine SceneLoadingController::LoadNextScene(std::string sceneName) {
    co_await engine::NextFrame();
    // Written while no game scene is loaded rather than during play.
    engine::Preferences::Current().Save();
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        co_return;
    }
    // Added only now, with the empty scene already loaded, so that the switch to the empty scene
    // is not taken for the arrival of the target.
    if (!_listeningActive) {
        _activeSceneToken =
            scenes->ActiveSceneChanged.Add([this](const engine::Scene& previous, const engine::Scene& next) {
                OnActiveSceneChanged(previous, next);
            });
        _listeningActive = true;
    }
    scenes->LoadScene(sceneName);
}

void SceneLoadingController::OnActiveSceneChanged(const engine::Scene& previous, const engine::Scene& next) {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->ActiveSceneChanged.Remove(_activeSceneToken);
    }
    _listeningActive = false;
    engine::Time::SetTimeScale(1.0);
    // The scenes are captured by copy: with an overlay this runs after the fade-out, when the
    // references passed in may no longer be valid.
    const auto finish = [this, previous, next] {
        if (DarkImage) {
            DarkImage->GetGameObject().SetActive(false);
        }
        // Cleared before the event, so a listener may call OpenScene at once. If it does, a
        // request already waiting finds _changing set again and goes back into _nextScene.
        _changing = false;
        SceneChanged.Invoke(previous, next);
        if (_nextScene) {
            std::string scene = std::move(*_nextScene);
            // Emptied before OpenScene, which may store a new request there itself.
            _nextScene.reset();
            OpenScene(std::move(scene));
        }
    };
    if (!DarkImage) {
        finish();
        return;
    }
    engine::Tweens::Fade(*DarkImage, 0.0f, FadeOutSpeed).SetLink(*this).OnComplete(finish);
}

// Both listeners capture this, so the ones still live are removed when the component is destroyed.
void SceneLoadingController::StopListening() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        return;
    }
    if (_listeningLoaded) {
        scenes->SceneLoaded.Remove(_sceneLoadedToken);
        _listeningLoaded = false;
    }
    if (_listeningActive) {
        scenes->ActiveSceneChanged.Remove(_activeSceneToken);
        _listeningActive = false;
    }
}

}  // namespace quendle
