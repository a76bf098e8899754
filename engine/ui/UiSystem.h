#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/PointerInputTarget.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Puts the widget toolkit into a running engine: the pointer and key input queued before a frame
// is applied at its beginning (so every Update of that frame sees the same input), the event
// system turns it into widget events after the frame's updates, and layouts are rebuilt after
// the late updates so what is drawn and hit is laid out. It is also the engine's pointer input
// target for the runner's script and tests.
class UiSystem final : public PointerInputTarget {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& Events() { return *_events; }

    // Queues a press and a release at the point for the coming frames, where widgets and game
    // code alike see them (a tap on the board is taken by the game, not by a widget): Handled for
    // a point on the screen, NothingThere (and nothing queued) for one off it.
    InputResult Tap(Vector2 screenPoint) override;
    // A press and release at the widget's centre through the hit test, at once. NothingThere when
    // no object has that path; NotInteractable when it is inactive, covered by another widget,
    // let through by a canvas group or not interactable.
    InputResult Click(std::string_view widgetPath) override;
    std::string DescribeTree() const override;

private:
    Engine& _engine;
    std::unique_ptr<EventSystem> _events;
    Engine::HookId _inputHook = 0;
    Engine::HookId _eventHook = 0;
    Engine::HookId _layoutHook = 0;
};

}  // namespace engine
