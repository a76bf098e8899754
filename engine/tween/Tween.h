#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenHandle;

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

enum class TweenClock {
    Game,      // scaled by the time scale, frozen at 0
    Unscaled,  // real frame time, ignores the time scale
};

// The timeline every tween shares: a delay, a number of loops of one duration, an ease over each
// loop, the clock that drives it, callbacks and a target. Subclasses say what one loop looks
// like at a given eased progress. A tween captures its start values when its delay has passed,
// not when it is made, so tweens queued in a sequence start from where the previous one ended.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    // Loops of kInfiniteLoops (or any negative count) repeat without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // A custom ease: the curve maps time 0..1 to progress (0 at the start, 1 at the end).
    Tween& SetEase(AnimationCurve curve);
    Tween& SetUpdate(TweenClock clock);
    // A relative tween's end value is an offset added to the value it starts from.
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(TweenTarget target);
    // Also ends quietly once `object` is destroyed: for tweens whose callbacks reach into an
    // object other than their target (a controller that may be gone when the fade ends).
    Tween& SetLink(const Object& object);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Stops the tween; with `complete` it first jumps to its end (not for infinite loops) so the
    // target gets its final value and OnComplete runs.
    void Kill(bool complete = false);
    TweenHandle Handle();

    bool IsActive() const { return !_killed && !_completed; }
    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _completed; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _nested; }
    bool IsRelative() const { return _relative; }
    bool IsInfinite() const { return _loops < 0; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    float Elapsed() const { return _elapsed; }
    // Delay plus every loop; a nested infinite tween counts one loop.
    float TotalDuration() const;
    TweenClock Clock() const { return _clock; }
    const TweenTarget& Target() const { return _target; }

    // Moves the tween's clock on (the manager drives top-level tweens with it).
    void Advance(float seconds);
    // Puts the clock at `elapsed` seconds since the tween was made, delay included, and applies
    // the value there. Sequences seek their children with it, forwards and backwards.
    void Goto(float elapsed);

    // Kills the tweens nested in this one that match the target; returns how many.
    virtual int KillNested(const void* target);

    // Sequences take over the tweens they hold; a nested tween is driven only by its sequence.
    void MarkNested() { _nested = true; }

protected:
    explicit Tween(Ease defaultEase);

    virtual float LoopDuration() const = 0;
    // Runs once, when the delay has passed: capture start values.
    virtual void Begin() = 0;
    // Shows one loop at the eased progress (0 start, 1 end; back eases go past both).
    virtual void Render(float progress) = 0;
    // A restarting loop begins again.
    virtual void RestartLoop() {}

private:
    void RenderLoop(int loop, float within);
    void KillSilently();
    void Call(const Callback& callback);

    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    std::optional<AnimationCurve> _curve;
    TweenClock _clock = TweenClock::Game;
    bool _relative = false;
    TweenTarget _target;
    std::shared_ptr<const ObjectLife> _link;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
    Callback _onKill;

    float _elapsed = 0.0f;
    int _loop = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
};

}  // namespace engine
