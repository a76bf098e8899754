#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Color.h"

namespace engine {
class Image;
}

namespace quendle {

class PopupController;

// Every scene change after boot: a dark overlay fades in, the popups are cleared, the empty
// transition scene replaces the old scene, one frame later the preferences are written and the
// target loads, and the overlay fades out. The fades run in game time with the time scale put
// back to 1, so they last 0.5 s of real time whatever speed the old scene ran at.
//
// One change at a time: a request made while a change runs waits for its end (the latest such
// request wins); one for a scene the build does not have is refused before anything goes dark.
class SceneLoadingController final : public engine::Component {
public:
    static constexpr float FadeInSpeed = 0.5f;
    static constexpr float FadeOutSpeed = 0.5f;

    // Raised once the overlay has faded out: (the transition scene, the new scene).
    engine::Event<const engine::Scene&, const engine::Scene&> SceneChanged;
    // The full-screen overlay; inactive between changes.
    engine::ObjectRef<engine::Image> DarkImage;

    void Start() override;
    void OnDestroy() override;

    void OpenScene(std::string sceneName);
    void LoadEmptyScene(std::function<void()> onEmptySceneLoaded);
    engine::Routine LoadNextScene(std::string sceneName);

    bool IsChangingScene() const { return _changing; }

private:
    void OnFadeInCompleted(std::string sceneName);
    void OnSceneLoaded(const engine::Scene& scene);
    void OnActiveSceneChanged(const engine::Scene& previous, const engine::Scene& next);
    void StopListening();

    engine::ObjectRef<PopupController> _popupController;
    // 35, 35, 35 of 255, transparent.
    static constexpr engine::Color _darkColor{35.0f / 255.0f, 35.0f / 255.0f, 35.0f / 255.0f, 0.0f};
    std::function<void()> _onEmptySceneLoaded;
    engine::EventToken _sceneLoadedToken;
    engine::EventToken _activeSceneToken;
    bool _listeningLoaded = false;
    bool _listeningActive = false;
    bool _changing = false;
    std::optional<std::string> _nextScene;
};

}  // namespace quendle
