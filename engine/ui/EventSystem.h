#pragma once

#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
class World;

// Turns the primary pointer into widget events for one world: hit-tests the canvases top-down,
// presses, clicks (released over the pressed widget and not turned into a drag), drags (after
// the pointer travelled the drag threshold) and the selected widget. Process runs once a frame
// after Input::BeginFrame and before the updates; Tap and the drag helpers do the same at once,
// for scripts and tests. The latest live instance is Current().
class EventSystem final {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    void Process();
    // Widgets under the point, top-most first: active, raycast targets, inside every clipping
    // mask above them, under no canvas group that lets the pointer through. A widget or handler
    // whose destruction is pending is passed over, as if already gone.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;

    // Press and release at one point; returns the object that got the click, or nullptr.
    GameObject* Tap(Vector2 screenPoint);
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    // Returns the object that got a click, or nullptr.
    GameObject* PointerUp(Vector2 screenPoint);

    GameObject* SelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object);
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    World& _world;
    PointerEventData _data;
    ObjectRef<GameObject> _press;
    ObjectRef<GameObject> _drag;
    ObjectRef<GameObject> _selected;
    bool _pressed = false;
    bool _eligibleForClick = false;
    float _dragThreshold = 10.0f;
};

}  // namespace engine
