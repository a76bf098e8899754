#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace quendle {

class PopupController;
class SceneLoadingController;

// The scene data of the scene changes and the popups: the boot scene with its loader, the empty
// transition scene, and the persistent objects of the popup controller and the scene loader that
// the starter scene puts under its controller object.
class MetaSceneContent final {
public:
    // Drawn over the game's canvases: popups above the screens, the change overlay above all.
    static constexpr int PopupCanvasSortingOrder = 100;
    static constexpr int SceneLoadingCanvasSortingOrder = 200;
    static constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};

    // "BootScene" and "EmptyScene"; a scene already registered under either name is replaced.
    static void RegisterTransitionScenes(engine::SceneManager& scenes);
    static void BuildBootScene(engine::World& world);
    static void BuildEmptyScene(engine::World& world);

    // The popup canvas with its backdrop (inactive), the safe area popups are created under, and
    // the templates of the popups built so far.
    static PopupController& AddPopupController(engine::World& world, engine::GameObject& parent);
    // The loader with its full-screen overlay (inactive) on a canvas of its own.
    static SceneLoadingController& AddSceneLoadingController(engine::World& world,
                                                             engine::GameObject& parent);
};

}  // namespace quendle
