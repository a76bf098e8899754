/*
 * Turns mouse input into pointer events on widgets. Process reads the mouse and calls PointerDown,
 * PointerMove and PointerUp, which tests or tools can also call directly with a point. A press
 * casts into the overlay canvases, remembers which object is pressed and which may be dragged, and
 * later moves and the release go to those remembered objects rather than to whatever lies under
 * the pointer. The shared event data carries positions and the dragging flag from one call to the
 * next, so moves and releases without a press before them do nothing.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Live event systems, oldest first; the newest is current.
std::vector<EventSystem*>& LiveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Enabled on an active object, and not about to be destroyed: it may take pointer events.
bool TakesPointer(const Component& component) {
    // An object waiting for destruction can still be found in the tree, so it is ruled out here
    // for searches, sends and hits alike.
    return component.IsActiveAndEnabled() && !component.IsDestroyRequested();
}

// The nearest object from `start` up whose enabled component implements the handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    // Climbing lets a hit on a child, such as a label, reach the handler on its parent.
    for (GameObject* object = start; object != nullptr; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (TakesPointer(*component) && dynamic_cast<Handler*>(component) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

// Calls the handler on every enabled component of the object that implements it.
template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    for (Component* component : object->Components()) {
        if (!TakesPointer(*component)) {
            continue;
        }
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            call(*handler);
        }
    }
}

// Walks a canvas tree depth first and collects the graphics under the point. Depth counts visited
// objects across all canvases of one cast, so a child or a later sibling gets a higher number than
// what came before it. Sorting order and blocked state are passed by value, so changes made for
// one subtree don't leak into its siblings.
struct Walk {
    Vector2 point;
    std::vector<RaycastResult>& hits;
    int depth = 0;

    void Visit(GameObject& object, int sortingOrder, bool blocked) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
            // A nested canvas that overrides sorting switches its whole subtree to its own order.
            sortingOrder = canvas->EffectiveSortingOrder();
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) {
                // A group that ignores its parents replaces the inherited state and can reopen a
                // blocked subtree; others can only add blocking.
                blocked = group->IgnoreParentGroups() ? !group->BlocksRaycasts()
                                                      : (blocked || !group->BlocksRaycasts());
            }
        }
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (const RectMask2D* mask = object.GetComponent<RectMask2D>();
            mask != nullptr && mask->IsEnabled() && rect != nullptr && !rect->ContainsWorldPoint(point)) {
            return;  // nothing below a mask is hit outside it
        }
        ++depth;
        // Blocked objects record no hit, but their children are still visited, since a group
        // further down may lift the block.
        if (!blocked && rect != nullptr) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (TakesPointer(*graphic) && graphic->RaycastTarget() && rect->ContainsWorldPoint(point)) {
                    hits.push_back({&object, graphic, sortingOrder, depth});
                    // One hit per object is enough, however many graphics it carries.
                    break;
                }
            }
        }
        for (Transform* child : object.GetTransform().Children()) {
            Visit(child->GetGameObject(), sortingOrder, blocked);
        }
    }
};

}  // namespace

EventSystem::EventSystem(World& world) : _world(world) {
    LiveSystems().push_back(this);
}

EventSystem::~EventSystem() {
    // Removing the newest system makes the one created before it current again.
    std::erase(LiveSystems(), this);
}

EventSystem* EventSystem::Current() {
    return LiveSystems().empty() ? nullptr : LiveSystems().back();
}

std::vector<RaycastResult> EventSystem::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    Walk walk{screenPoint, hits};
    for (Canvas* canvas : Canvas::RootCanvases(_world)) {
        if (canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        // Includes groups on the canvas object and above it, where the walk itself never looks.
        const bool blocked = !CanvasGroup::GroupsAllowRaycasts(canvas->GetGameObject());
        walk.Visit(canvas->GetGameObject(), canvas->SortingOrder(), blocked);
    }
    // Topmost first: the higher sorting order wins, then the greater depth, so the front entry is
    // the widget the user sees on top at that point.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !Raycast(Input::MousePosition().XY()).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = _selected.Get();
    if (previous == object) {
        return;
    }
    // Stored before the old object is told, so a deselect handler that asks for the selection gets
    // the new one.
    _selected = object;
    Send<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::Process() {
    const Vector2 position = Input::MousePosition().XY();
    if (Input::GetMouseButtonDown(0)) {
        PointerDown(position);
    } else if (Input::GetMouseButton(0)) {
        PointerMove(position);
    }
    // Not an else branch: a press and release within the same frame must produce both events.
    if (Input::GetMouseButtonUp(0)) {
        PointerUp(position);
    }
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    // Brings layout up to date first, so the cast tests rectangles where they now belong.
    Canvas::ForceUpdateCanvases(_world);
    const std::vector<RaycastResult> hits = Raycast(screenPoint);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    _data = PointerEventData{};
    _data.position = screenPoint;
    _data.pressPosition = screenPoint;
    _pressed = true;
    _eligibleForClick = true;

    GameObject* downObject = FindHandlerObject<IPointerDownHandler>(top);
    GameObject* clickObject = FindHandlerObject<IPointerClickHandler>(top);
    // The object handling the press comes first; one that only handles clicks is still remembered
    // so that it can be clicked.
    _press = downObject != nullptr ? downObject : clickObject;
    _drag = FindHandlerObject<IDragHandler>(top);
    _data.pointerPress = _press.Get();

    GameObject* selectable = _press.Get();
    // Pressing anything that is not selectable, or empty space, clears the selection.
    if (selectable != nullptr && selectable->GetComponent<Selectable>() == nullptr) {
        selectable = nullptr;
    }
    SetSelectedGameObject(selectable);
    Send<IPointerDownHandler>(downObject,
                              [this](IPointerDownHandler& handler) { handler.OnPointerDown(_data); });
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    if (!_pressed) {
        return;
    }
    // Measured from the previous event, so it has to be taken before the position is overwritten.
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    GameObject* drag = _drag.Get();
    if (drag == nullptr) {
        return;
    }
    // Small movements stay a press until the pointer is at least the threshold away from where it
    // went down; from then on dragging holds until release.
    if (!_data.dragging && Vector2::Distance(screenPoint, _data.pressPosition) >= _dragThreshold) {
        _data.dragging = true;
        Send<IBeginDragHandler>(drag, [this](IBeginDragHandler& handler) { handler.OnBeginDrag(_data); });
        // A press that became a drag of something else is no click: release the pressed widget.
        if (GameObject* press = _press.Get(); press != nullptr && press != drag) {
            Send<IPointerUpHandler>(press,
                                    [this](IPointerUpHandler& handler) { handler.OnPointerUp(_data); });
            // When the pressed object is also the dragged one this is skipped, so it can still be
            // clicked if released over itself.
            _eligibleForClick = false;
            _press.Reset();
        }
    }
    if (_data.dragging) {
        // Fetches the drag object again, because the handlers called above may have destroyed it.
        Send<IDragHandler>(_drag.Get(), [this](IDragHandler& handler) { handler.OnDrag(_data); });
    }
}

GameObject* EventSystem::PointerUp(Vector2 screenPoint) {
    if (!_pressed) {
        return nullptr;
    }
    // Delivers the last stretch of movement first, which may start a drag and cancel the click. An
    // unchanged position is skipped to avoid an extra OnDrag.
    if (screenPoint != _data.position) {
        PointerMove(screenPoint);
    }
    _pressed = false;
    _data.position = screenPoint;
    // Read after the move above, since that may have released and forgotten the pressed object.
    GameObject* press = _press.Get();
    Send<IPointerUpHandler>(press, [this](IPointerUpHandler& handler) { handler.OnPointerUp(_data); });

    GameObject* clicked = nullptr;
    // Cast again at the release point, as the pointer or the widgets may have moved since the
    // press.
    const std::vector<RaycastResult> hits = Raycast(screenPoint);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    GameObject* clickUnder = FindHandlerObject<IPointerClickHandler>(top);
    // The click handler found under the release must be the pressed object itself, and that object
    // must have survived its own OnPointerUp.
    if (_eligibleForClick && press != nullptr && press->IsAlive() && clickUnder == press) {
        _data.clickCount = 1;
        Send<IPointerClickHandler>(press,
                                   [this](IPointerClickHandler& handler) { handler.OnPointerClick(_data); });
        clicked = press;
    }
    // Sent after the click and while the dragging flag is still set, so handlers can see that the
    // gesture was a drag.
    if (_data.dragging) {
        Send<IEndDragHandler>(_drag.Get(), [this](IEndDragHandler& handler) { handler.OnEndDrag(_data); });
    }
    _press.Reset();
    _drag.Reset();
    _data.dragging = false;
    return clicked;
}

GameObject* EventSystem::Tap(Vector2 screenPoint) {
    // Press and release at one point never reach a drag through movement; the result is the
    // clicked object, or null if nothing took the click.
    PointerDown(screenPoint);
    return PointerUp(screenPoint);
}

}  // namespace engine
