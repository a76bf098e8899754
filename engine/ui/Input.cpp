/*
 * Queues raw pointer, key and text events and turns them into per-frame state that the getters
 * read. BeginFrame clears the previous frame's edges, then applies events in order until one would
 * be a second change of the same pointer or key; that event and everything behind it wait for the
 * next frame. All state sits in one static object without locking, so callers belong on one
 * thread.
 */
#include "engine/ui/Input.h"

#include <deque>
#include <set>
#include <variant>

#include "engine/ambient/Ambient.h"

namespace engine {

namespace {

struct PointerEvent {
    PointerAction action;
    Vector2 position;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using QueuedEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

// held and keysHeld last across frames; the wentDown, wentUp, keysDown, keysUp and typed members
// describe one frame and are cleared by BeginFrame.
struct InputState {
    std::deque<QueuedEvent> queue;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vector2 position;
    Vector2 delta;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::string typed;
};

InputState& State() {
    // Built on first use, so it is available even to code that runs during static initialisation.
    static InputState state;
    return state;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().wentDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().wentUp;
}
Vector3 Input::MousePosition() {
    return Vector3(State().position.x, State().position.y, 0.0f);
}
Vector2 Input::MouseDelta() {
    return State().delta;
}

int Input::TouchCount() {
    // The frame of the release still counts one touch, although held is already false; otherwise
    // callers could not see the Ended phase.
    return State().held || State().wentUp ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& state = State();
    Touch touch;
    // The default Touch returned here has phase Began, so callers need to check TouchCount before
    // trusting the phase.
    if (index != 0 || TouchCount() == 0) {
        return touch;
    }
    touch.position = state.position;
    touch.deltaPosition = state.delta;
    // Edges come before movement: a press or release that also moved the pointer reports Began or
    // Ended, not Moved. BeginFrame sets at most one of the two edges per frame.
    if (state.wentDown) {
        touch.phase = TouchPhase::Began;
    } else if (state.wentUp) {
        touch.phase = TouchPhase::Ended;
    } else if (state.delta.x != 0.0f || state.delta.y != 0.0f) {
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = TouchPhase::Stationary;
    }
    return touch;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().keysDown.contains(key);
}
bool Input::GetKey(KeyCode key) {
    return State().keysHeld.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keysUp.contains(key);
}
const std::string& Input::InputString() {
    return State().typed;
}

void Input::QueuePointer(PointerAction action, Vector2 position) {
    State().queue.push_back(PointerEvent{action, position});
}

void Input::QueueKey(KeyCode key, bool down) {
    State().queue.push_back(KeyEvent{key, down});
}

void Input::QueueText(const std::string& text) {
    State().queue.push_back(TextEvent{text});
}

bool Input::HasQueuedEvents() {
    return !State().queue.empty();
}

void Input::BeginFrame() {
    InputState& state = State();
    const Vector2 previous = state.position;
    state.wentDown = false;
    state.wentUp = false;
    state.keysDown.clear();
    state.keysUp.clear();
    state.typed.clear();
    bool pointerChanged = false;
    std::set<KeyCode> keysChanged;
    while (!state.queue.empty()) {
        const QueuedEvent& next = state.queue.front();
        if (const auto* pointer = std::get_if<PointerEvent>(&next)) {
            const bool press = pointer->action == PointerAction::Down;
            const bool release = pointer->action == PointerAction::Up;
            // A Down while already held, or an Up while not held, is no transition and just moves
            // the pointer.
            const bool transition = (press && !state.held) || (release && state.held);
            // Leaves the event in the queue and the position untouched. With Down, Move, Up
            // queued, the first frame shows the press at the moved position and the second shows
            // the release.
            if (transition && pointerChanged) {
                break;
            }
            state.position = pointer->position;
            if (transition) {
                pointerChanged = true;
                state.held = press;
                (press ? state.wentDown : state.wentUp) = true;
            }
        } else if (const auto* key = std::get_if<KeyEvent>(&next)) {
            // A repeated Down for a held key changes nothing, so auto-repeat does not fill
            // keysDown again.
            const bool transition = key->down != state.keysHeld.contains(key->key);
            // Tracked per key: A down and B down share a frame, but A down and A up need two.
            if (transition && keysChanged.contains(key->key)) {
                break;
            }
            if (transition) {
                keysChanged.insert(key->key);
                if (key->down) {
                    state.keysHeld.insert(key->key);
                    state.keysDown.insert(key->key);
                } else {
                    state.keysHeld.erase(key->key);
                    state.keysUp.insert(key->key);
                }
            }
        } else {
            state.typed += std::get<TextEvent>(next).text;
        }
        // Popped only after use, because next refers to the queue's front element.
        state.queue.pop_front();
    }
    // Net movement over all events applied this frame, including a jump made by a press at a new
    // place.
    state.delta = state.position - previous;
}

void Input::Reset() {
    State() = InputState{};
}

namespace {

const AmbientReset inputReset{&Input::Reset};

}  // namespace

}  // namespace engine
