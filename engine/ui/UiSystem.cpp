/*
 * Connects the widget toolkit to an engine through three frame hooks and offers taps and clicks by
 * script. Tap only queues pointer input for later frames, while Click resolves a widget path,
 * brings the layout up to date and sends the click at once. Click first checks that the widget can
 * take it and logs the reason for each refusal.
 */
#include "engine/ui/UiSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetTree.h"

namespace engine {

namespace {

// Climbs from the object through its parents to the nearest one with an active, enabled click
// handler. A disabled handler is passed over, so an ancestor may take the click instead.
GameObject* FindClickHandler(GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (const Component* component : object->Components()) {
            if (component->IsActiveAndEnabled() &&
                dynamic_cast<const IPointerClickHandler*>(component) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : _engine(engine), _events(std::make_unique<EventSystem>(engine.GetWorld())) {
    // A second toolkit would apply each frame's input twice and lose its presses.
    if (dynamic_cast<const UiSystem*>(engine.Input().Target()) != nullptr) {
        Log::Error("The widget toolkit is already installed in this engine; this second one stays idle");
        return;
    }
    _inputHook = engine.AddFrameHook(FramePhase::BeginFrame, [] { Input::BeginFrame(); });
    _eventHook = engine.AddFrameHook(FramePhase::Update, [this] { _events->Process(); });
    _layoutHook = engine.AddFrameHook(FramePhase::LateUpdate,
                                      [this] { Canvas::ForceUpdateCanvases(_engine.GetWorld()); });
    // Registering as the target is also what lets a later UiSystem on the same engine notice this
    // one.
    engine.Input().SetTarget(this);
}

UiSystem::~UiSystem() {
    _engine.Input().ClearTarget(this);
    for (const Engine::HookId hook : {_inputHook, _eventHook, _layoutHook}) {
        // A hook id of 0 means the hook was never added, as in an instance that stayed idle.
        if (hook != 0) {
            _engine.RemoveHook(hook);
        }
    }
}

InputResult UiSystem::Tap(Vector2 screenPoint) {
    const Screen& screen = _engine.GetScreen();
    // The far edges count as on the screen: x = 1080 is accepted on a screen 1080 wide.
    if (screenPoint.x < 0.0f || screenPoint.y < 0.0f || screenPoint.x > static_cast<float>(screen.width) ||
        screenPoint.y > static_cast<float>(screen.height)) {
        Log::Warning("Tap: (" + std::to_string(screenPoint.x) + ", " + std::to_string(screenPoint.y) +
                     ") is off the screen");
        return InputResult::NothingThere;
    }
    Input::QueuePointer(PointerAction::Down, screenPoint);
    Input::QueuePointer(PointerAction::Up, screenPoint);
    return InputResult::Handled;
}

InputResult UiSystem::Click(std::string_view widgetPath) {
    World& world = _engine.GetWorld();
    GameObject* target = WidgetTree::Find(world, widgetPath);
    const std::string path(widgetPath);
    if (target == nullptr) {
        Log::Warning("Click: no widget at '" + path + "'");
        return InputResult::NothingThere;
    }
    if (!target->ActiveInHierarchy()) {
        Log::Warning("Click: '" + path + "' is inactive");
        return InputResult::NotInteractable;
    }
    // Objects without a Selectable pass this check; whether they take clicks is decided by the
    // handler search below.
    if (const Selectable* selectable = target->GetComponent<Selectable>();
        selectable != nullptr && !selectable->IsInteractable()) {
        Log::Warning("Click: '" + path + "' is not interactable");
        return InputResult::NotInteractable;
    }
    const RectTransform* rect = target->GetComponent<RectTransform>();
    if (rect == nullptr) {
        Log::Warning("Click: '" + path + "' is not a widget");
        return InputResult::NothingThere;
    }
    // Has to come before the corners are read. A widget added or moved since the last layout pass
    // would otherwise be clicked at its old place.
    Canvas::ForceUpdateCanvases(world);
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre even for a rotated widget: (100, 200) and
    // (300, 260) give (200, 230).
    const Vector2 centre = ((corners[0] + corners[2]) * 0.5f).XY();
    // The click must land on the target's own handler (the target itself, or the button a label
    // sits in), with nothing on top of it.
    GameObject* handler = FindClickHandler(target);
    if (handler == nullptr) {
        Log::Warning("Click: '" + path + "' takes no click");
        return InputResult::NotInteractable;
    }
    const auto hits = _events->Raycast(centre);
    if (hits.empty()) {
        Log::Warning("Click: '" + path + "' does not take the pointer");
        return InputResult::NotInteractable;
    }
    // Handlers are compared rather than objects, because the front hit may be a label inside the
    // button. Both climb to the same handler, whereas a covering widget leads to another one or to
    // none.
    if (FindClickHandler(hits.front().gameObject) != handler) {
        Log::Warning("Click: '" + path + "' is covered by '" + WidgetTree::PathOf(*hits.front().gameObject) +
                     "'");
        return InputResult::NotInteractable;
    }
    // The event system reports which object took the click, so success means that the intended
    // handler received it and not just that the point was hit.
    if (_events->Tap(centre) != handler) {
        Log::Warning("Click: '" + path + "' took no click");
        return InputResult::NotInteractable;
    }
    return InputResult::Handled;
}

std::string UiSystem::DescribeTree() const {
    return WidgetTree::Dump(_engine.GetWorld()).dump(2);
}

}  // namespace engine
