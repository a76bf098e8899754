#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

// How a value type blends between two values; overload for types without + - and * float.
template <typename T>
T TweenLerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

// Owns the running tweens and moves them on once a frame: game-clock tweens by the game delta,
// unscaled ones by the real one. A tween made during the frame first moves in the next update;
// one made inside an update (from a callback) waits for the update after. Finished and killed
// tweens are dropped after the update that ended them; keep a TweenHandle to ask about them
// later, never the reference these calls return.
class TweenManager final {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween from the getter's value (read when the tween begins) to `end`.
    template <typename T>
    Tweener& To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
        struct State {
            T from{};
            T to{};
        };
        auto state = std::make_shared<State>();
        return Create(
            duration,
            [state, getter = std::move(getter), end](bool relative) {
                state->from = getter();
                state->to = relative ? state->from + end : end;
            },
            [state, setter = std::move(setter)](float progress) {
                setter(TweenLerp(state->from, state->to, progress));
            });
    }

    // A tween between two given values; relative makes `to` an offset from `from`.
    Tweener& Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Waits and then calls: a tween with nothing to write.
    Tweener& DelayedCall(float seconds, Tween::Callback callback);
    Tweener& Create(float duration, Tweener::BeginFunction begin, Tweener::ApplyFunction apply);
    Sequence& CreateSequence();

    void Update(float gameDelta, float unscaledDelta);

    // Kills every tween (nested ones too) whose target key or owner is `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Top-level tweens not yet dropped (running, or made and waiting for their first update).
    int ActiveCount() const;

    // The manager the Tweens shortcuts use: the running engine's, or a process-wide one.
    static TweenManager& Current();
    // Returns the previous one; null goes back to the process-wide manager.
    static TweenManager* SetCurrent(TweenManager* manager);

private:
    template <typename T>
    T& Register(std::shared_ptr<T> tween) {
        T& reference = *tween;
        _pending.push_back(std::move(tween));
        return reference;
    }
    void MergePending();

    std::vector<std::shared_ptr<Tween>> _running;
    std::vector<std::shared_ptr<Tween>> _pending;
};

}  // namespace engine
