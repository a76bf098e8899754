/*
 * Gives UI tests and benchmarks a ready engine with the toolkit, a canvas and helpers that build
 * widgets under a parent. The constructor resets the input and steps one frame, so tests begin
 * with a canvas that has been through a frame.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing_ui {

// A headless engine with the widget toolkit and one full-screen canvas (1080 x 1920, scale 1).
class UiTestScene {
public:
    UiTestScene() : ui(engine), world(engine.GetWorld()) {
        // Input is shared static state, so it is reset here and again in the destructor to keep
        // queued events from leaking between tests.
        Input::Reset();
        GameObject& object = world.CreateObject("Canvas");
        canvas = &object.AddComponent<Canvas>();
        engine.Step();
    }
    ~UiTestScene() { Input::Reset(); }

    // A widget of `size` whose centre sits `offset` from its parent's centre.
    RectTransform& Widget(const std::string& name, GameObject& parent, Vector2 offset, Vector2 size) {
        GameObject& object = world.CreateObject(name, &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect;
    }

    Button& MakeButton(const std::string& name, GameObject& parent, Vector2 offset, Vector2 size,
                       int& clicks) {
        RectTransform& rect = Widget(name, parent, offset, size);
        rect.GetGameObject().AddComponent<Image>();
        Button& button = rect.GetGameObject().AddComponent<Button>();
        // The listener holds the counter by reference, so the caller's variable must outlive any
        // click on the button.
        button.OnClick().Add([&clicks] { ++clicks; });
        return button;
    }

    GameObject& Root() { return canvas->GetGameObject(); }

    // Declaration order matters: the engine is built before the toolkit and the world reference
    // that need it, and destroyed after the toolkit has removed its hooks.
    Engine engine;
    UiSystem ui;
    World& world;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing_ui
