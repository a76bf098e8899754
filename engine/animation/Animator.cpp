/*
 * Advances playback and turns it into writes and calls. Enter sets up what plays; Advance then
 * moves the clocks, has Apply sample and blend the curves into Write, and last lets FireEvents
 * call the handlers due. Handlers may call back into the animator, so a generation count, raised
 * whenever playback is replaced or cleared, tells the event loops to stop. Playback holds raw
 * pointers to states owned by the controller, so a change of controller clears both.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Before the start of a clip: events at time 0 are still due.
constexpr float kBeforeStart = -1.0f;
// A frame longer than this many loops of a looping clip raises each event this often at most.
constexpr long kMaxPassesPerFrame = 64;

bool SameTarget(const AnimationClip::Curve& a, const AnimationClip::Curve& b) {
    return a.property == b.property && a.path == b.path && a.customName == b.customName;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _current = {};
    _fadingOut = {};
    _fadeDuration = 0.0f;
    ++_generation;
    if (IsActiveAndEnabled() && _controller && _controller->DefaultState()) {
        Enter(_controller->DefaultState()->name, 0.0f);
    }
}

void Animator::Play(std::string_view state) {
    Enter(state, 0.0f);
}

void Animator::CrossFade(std::string_view state, float duration) {
    Enter(state, duration);
}

// The clip test here lets the other methods dereference state and clip once a state is current. On
// failure nothing is touched, so the state playing goes on.
bool Animator::Enter(std::string_view state, float fade) {
    const AnimatorController::State* found = _controller ? _controller->FindState(state) : nullptr;
    if (found == nullptr || !found->clip) {
        Log::Error("Animator on \"" + Name() + "\": no state \"" + std::string(state) + "\"");
        return false;
    }
    // With nothing to fade from, or a duration of 0 or less, the state starts at once. A
    // cross-fade begun during another drops the older state, so only the last two blend.
    if (fade > 0.0f && _current.state != nullptr) {
        _fadingOut = _current;
        _fadeDuration = fade;
        _fadeElapsed = 0.0f;
    } else {
        _fadingOut = {};
        _fadeDuration = 0.0f;
    }
    _current = Playback{found, 0.0f, kBeforeStart};
    ++_generation;
    return true;
}

void Animator::SetEventHandler(std::string name, Handler handler, const Object* owner) {
    _handlers[std::move(name)] = Guarded{std::move(handler), {}, owner ? owner->Life() : nullptr};
}

void Animator::BindCustom(std::string name, std::function<void(float)> setter, const Object* owner) {
    _customs[std::move(name)] = Guarded{{}, std::move(setter), owner ? owner->Life() : nullptr};
}

std::string_view Animator::CurrentState() const {
    return _current.state ? std::string_view(_current.state->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (_current.state == nullptr) {
        return 0.0f;
    }
    float length = _current.state->clip->Length();
    return length > 0.0f ? _current.time / length : 1.0f;
}

void Animator::OnEnable() {
    if (_controller && _controller->DefaultState()) {
        Enter(_controller->DefaultState()->name, 0.0f);
    }
}

void Animator::OnDisable() {
    _current = {};
    _fadingOut = {};
    _fadeDuration = 0.0f;
    ++_generation;
}

void Animator::Update() {
    double delta = _mode == AnimatorUpdateMode::Normal ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    Advance(static_cast<float>(delta));
}

// 0 seconds is meaningful: right after Play it writes the first pose and raises the events at time
// 0.
void Animator::Advance(float seconds) {
    if (_current.state == nullptr || seconds < 0.0f) {
        return;
    }
    float from = _current.previous < 0.0f ? kBeforeStart : _current.time;
    _current.time += seconds * _current.state->speed;
    _current.previous = _current.time;
    // The state faded from keeps playing at its own speed, while the fade itself ignores the speed
    // of both states.
    if (_fadeDuration > 0.0f) {
        _fadingOut.time += seconds * _fadingOut.state->speed;
        _fadeElapsed += seconds;
    }
    // The pose first, so that handlers see this frame's values.
    Apply();
    // Cleared after Apply, which needs the fade for its last pose, and before the events: a
    // handler may start a new cross-fade, which clearing later would wipe out.
    if (_fadeDuration > 0.0f && _fadeElapsed >= _fadeDuration) {
        _fadingOut = {};
        _fadeDuration = 0.0f;
    }
    FireEvents(_current, from, _current.time);
}

void Animator::FireEvents(Playback& playback, float from, float to) {
    const AnimationClip& clip = *playback.state->clip;
    if (clip.Events().empty()) {
        return;
    }
    unsigned generation = _generation;
    float length = clip.Length();
    // A single pass also covers looping clips of length 0, which would divide by zero below.
    // Capping at the length keeps a finished clip quiet: once from has passed the length, no event
    // time fits.
    if (!clip.Loop() || length <= 0.0f) {
        FireEventsOfPass(clip, from, std::min(to, length), generation);
        return;
    }
    // Times run on across loops, so each pass shifts the range into its own clip time. With length
    // 0.5, going from 0.5 to 2.0 gives passes 1 to 4; an event at 0.25 is due in 1, 2 and 3, while
    // pass 4 has only reached 0.
    long first = from < 0.0f ? 0 : static_cast<long>(std::floor(from / length));
    long last = static_cast<long>(std::floor(to / length));
    first = std::max(first, last - kMaxPassesPerFrame + 1);
    for (long pass = first; pass <= last && generation == _generation; ++pass) {
        float offset = static_cast<float>(pass) * length;
        FireEventsOfPass(clip, from - offset, to - offset, generation);
    }
}

void Animator::FireEventsOfPass(const AnimationClip& clip, float from, float to, unsigned generation) {
    for (const AnimationClip::Event& event : clip.Events()) {
        if (generation != _generation) {
            return;  // a handler played another state or stopped the animator
        }
        // Open at from and closed at to, so an event exactly on a frame boundary fires in one
        // frame and not again in the next.
        if (event.time <= from || event.time > to) {
            continue;
        }
        auto it = _handlers.find(event.handler);
        // A handler whose owner is gone is erased and then treated as missing. An empty handler is
        // different: it counts as a receiver and silently ignores the event.
        if (it == _handlers.end() || !it->second.Alive()) {
            if (it != _handlers.end()) {
                _handlers.erase(it);
            }
            if (_missingReported[event.handler]++ == 0) {
                Log::Error("Animator on \"" + Name() + "\": animation event \"" + event.handler +
                           "\" has no receiver");
            }
            continue;
        }
        // Called through a copy, because the handler may replace its own map entry, which would
        // destroy the function while it runs.
        Handler handler = it->second.handler;
        if (handler) {
            handler();
        }
    }
}

float Animator::Sample(const Playback& playback, const AnimationClip::Curve& curve) const {
    const AnimationClip& clip = *playback.state->clip;
    float length = clip.Length();
    float time = playback.time;
    // Wraps 1.25 s in a 0.5 s loop to 0.25; a clip that does not loop holds the value at its end.
    if (clip.Loop() && length > 0.0f) {
        time = std::fmod(time, length);
    } else {
        time = std::min(time, length);
    }
    return curve.curve.Evaluate(time);
}

void Animator::Apply() {
    const AnimationClip& clip = *_current.state->clip;
    const AnimationClip* fading = _fadeDuration > 0.0f ? _fadingOut.state->clip.get() : nullptr;
    float weight = fading ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 1.0f;
    // The new clip decides what is blended: a curve without a counterpart in the old one is
    // written at full value from the first frame.
    for (const AnimationClip::Curve& curve : clip.Curves()) {
        float value = Sample(_current, curve);
        if (fading != nullptr) {
            for (const AnimationClip::Curve& old : fading->Curves()) {
                if (SameTarget(old, curve)) {
                    float from = Sample(_fadingOut, old);
                    value = from + (value - from) * weight;
                    break;
                }
            }
        }
        Write(curve, value);
    }
    if (fading == nullptr || weight >= 1.0f) {
        return;
    }
    // What only the state faded from animates keeps its values until the fade ends.
    for (const AnimationClip::Curve& old : fading->Curves()) {
        bool shared = std::any_of(clip.Curves().begin(), clip.Curves().end(),
                                  [&](const AnimationClip::Curve& curve) { return SameTarget(old, curve); });
        if (!shared) {
            Write(old, Sample(_fadingOut, old));
        }
    }
}

void Animator::Write(const AnimationClip::Curve& curve, float value) {
    if (curve.property == AnimatedProperty::Custom) {
        auto it = _customs.find(curve.customName);
        if (it != _customs.end() && it->second.Alive() && it->second.setter) {
            it->second.setter(value);
        }
        return;
    }
    Transform* target = curve.path.empty() ? &GetTransform() : GetTransform().Find(curve.path);
    if (target == nullptr) {
        // The prefix keeps child paths apart from the event names counted in the same map.
        if (_missingReported["path " + curve.path]++ == 0) {
            Log::Error("Animator on \"" + Name() + "\": no child \"" + curve.path + "\" to animate");
        }
        return;
    }
    Vector3 position = target->LocalPosition();
    Vector3 scale = target->LocalScale();
    switch (curve.property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        case AnimatedProperty::LocalAngle:
            target->SetLocalAngle(value);
            return;
        case AnimatedProperty::Custom:
            return;
    }
    target->SetLocalPosition(position);
    target->SetLocalScale(scale);
}

}  // namespace engine
