/*
 * Builds in code the objects that scene changes and popups run on. The two transition scenes are
 * registered as builder functions, while the popup and loading controllers are added under a
 * parent the caller gives. Both controllers get a canvas with its own sorting order and a
 * full-screen dark image that starts inactive, and their reference fields are filled here before
 * they are returned.
 */
#include "game/meta/scenes/MetaSceneContent.h"

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/sprite/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneNames.h"
#include "game/meta/lives/LifePopup.h"
#include "game/meta/lives/LifeUiContent.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/scenes/GameLoaderController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

// Black at 70% opacity, so the screen behind a popup stays faintly visible.
constexpr engine::Color BackdropColor{0.0f, 0.0f, 0.0f, 0.7f};

// The override goes with the order: the canvas hangs under another object and is to be sorted by
// its own number.
engine::Canvas& OverlayCanvas(engine::World& world, engine::GameObject& parent, std::string name, int order) {
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return canvas;
}

engine::RectTransform& FullScreen(engine::World& world, engine::GameObject& parent, std::string name) {
    engine::RectTransform& rect =
        world.CreateObject(std::move(name), &parent).AddComponent<engine::RectTransform>();
    rect.StretchToParent();
    return rect;
}

}  // namespace

// Only the builders are stored here; no object exists until a scene is loaded by its name.
void MetaSceneContent::RegisterTransitionScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(BootSceneName), &BuildBootScene);
    scenes.Register(std::string(EmptySceneName), &BuildEmptyScene);
}

void MetaSceneContent::BuildBootScene(engine::World& world) {
    world.CreateObject("GameLoader").AddComponent<GameLoaderController>();
}

// Has nothing to create: the scene only stands between the old scene and the next one while
// SceneLoadingController changes them.
void MetaSceneContent::BuildEmptyScene(engine::World&) {}

PopupController& MetaSceneContent::AddPopupController(engine::World& world, engine::GameObject& parent) {
    engine::Canvas& canvas = OverlayCanvas(world, parent, "PopupCanvas", PopupCanvasSortingOrder);
    engine::GameObject& canvasObject = canvas.GetGameObject();
    // Popups are laid out on the game's reference screen, whatever the device's resolution.
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    PopupController& controller = canvasObject.AddComponent<PopupController>();
    controller.PopupCanvas = canvas;
    // LifePopup is referred to by template name, so its template has to be registered in this
    // world for the name to lead anywhere.
    LifeUiContent::RegisterTemplates(world.Templates());
    controller.LifePopup = LifePopup::TemplateName;
    // Behind the safe area, so the backdrop is drawn under the popup.
    engine::RectTransform& dark = FullScreen(world, canvasObject, "DarkImage");
    engine::Image& darkImage = dark.GetGameObject().AddComponent<engine::Image>();
    darkImage.SetColor(BackdropColor);
    controller.DarkImage = darkImage;
    dark.GetGameObject().SetActive(false);
    // Created after DarkImage under the same canvas object; swapping the two would put the
    // backdrop over the popups.
    controller.SafeArea = FullScreen(world, canvasObject, "SafeArea");
    return controller;
}

SceneLoadingController& MetaSceneContent::AddSceneLoadingController(engine::World& world,
                                                                    engine::GameObject& parent) {
    engine::GameObject& object = world.CreateObject("SceneLoadingController", &parent);
    SceneLoadingController& controller = object.AddComponent<SceneLoadingController>();
    // Its order of 200 against the popups' 100 lets the fade cover a popup that is still open.
    engine::Canvas& canvas =
        OverlayCanvas(world, object, "SceneLoadingCanvas", SceneLoadingCanvasSortingOrder);
    engine::RectTransform& dark = FullScreen(world, canvas.GetGameObject(), "DarkImage");
    engine::Image& darkImage = dark.GetGameObject().AddComponent<engine::Image>();
    // No colour is set here because OpenScene sets it before each fade.
    controller.DarkImage = darkImage;
    dark.GetGameObject().SetActive(false);
    return controller;
}

}  // namespace quendle
