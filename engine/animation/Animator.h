#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: faster with the time scale, frozen at 0
    UnscaledTime,  // real frame time
};

// Plays the states of an AnimatorController on its object: one state at a time on one layer,
// from its start on Play, blended over a time on CrossFade. Each frame the state's curves are
// written to the transforms (or bound values) they name, and the events whose time has been
// reached since the previous frame call their handlers, once per pass through the clip (per loop
// for looping clips). During a cross-fade only the state faded to raises events. Enabling the
// animator enters the default state from its start; disabling it stops everything.
class Animator final : public Component {
public:
    using Handler = std::function<void()>;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _mode = mode; }
    AnimatorUpdateMode UpdateMode() const { return _mode; }

    // An unknown state is logged and changes nothing.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float duration);

    // The handler named by clip events; `owner` (the component whose method it calls) guards it:
    // once the owner is destroyed the handler is dropped, never called.
    void SetEventHandler(std::string name, Handler handler, const Object* owner = nullptr);
    // A value for AnimatedProperty::Custom curves of that name.
    void BindCustom(std::string name, std::function<void(float)> setter, const Object* owner = nullptr);

    // Named boolean parameters for the owner's scripts (a badge that should play); unset ones read
    // false.
    void SetBool(std::string_view name, bool value) { _bools.insert_or_assign(std::string(name), value); }
    bool GetBool(std::string_view name) const {
        const auto found = _bools.find(name);
        return found != _bools.end() && found->second;
    }

    // The state playing (the one faded to during a cross-fade); empty when none.
    std::string_view CurrentState() const;
    // Seconds into the current state's clip, and the fraction of its length (can exceed 1 for
    // loops and finished clips).
    float StateTime() const { return _current.time; }
    float NormalizedTime() const;
    bool IsInTransition() const { return _fadeDuration > 0.0f; }

    // Moves playback on by `seconds` of the animator's clock; Update calls it once a frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Playback {
        const AnimatorController::State* state = nullptr;
        float time = 0.0f;
        float previous = -1.0f;  // before the start: events at 0 are still due
    };
    struct Guarded {
        std::function<void()> handler;
        std::function<void(float)> setter;
        std::shared_ptr<const ObjectLife> life;
        bool Alive() const { return !life || life->alive; }
    };

    bool Enter(std::string_view state, float fade);
    void FireEvents(Playback& playback, float from, float to);
    void FireEventsOfPass(const AnimationClip& clip, float from, float to, unsigned generation);
    void Apply();
    float Sample(const Playback& playback, const AnimationClip::Curve& curve) const;
    void Write(const AnimationClip::Curve& curve, float value);

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorUpdateMode _mode = AnimatorUpdateMode::Normal;
    Playback _current;
    Playback _fadingOut;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
    unsigned _generation = 0;  // changes with every Play, so an event that plays another state ends the pass
    std::map<std::string, Guarded, std::less<>> _handlers;
    std::map<std::string, Guarded, std::less<>> _customs;
    std::map<std::string, int, std::less<>> _missingReported;
    std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace engine
