/*
 * Turns a running clock into eased progress over delayed, repeated loops. Advance adds a time step
 * and hands the sum to Goto, which begins the tween once the delay has passed, works out the loop
 * and the time within it, and has RenderLoop ease that and call the subclass's Render. Callbacks
 * and overrides can kill the tween midway, so Goto checks _killed before carrying on after one.
 * Completion and killing are separate flags: a tween that runs out sets _completed and leaves
 * OnKill uncalled.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenHandle.h"

namespace engine {

Tween::Tween(Ease defaultEase) : _ease(defaultEase) {}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetUpdate(TweenClock clock) {
    _clock = clock;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    _target = std::move(target);
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    _link = object.Life();
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

TweenHandle Tween::Handle() {
    return TweenHandle(weak_from_this());
}

float Tween::TotalDuration() const {
    int loops = _loops < 0 ? 1 : _loops;
    return _delay + LoopDuration() * static_cast<float>(loops);
}

void Tween::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete && !IsInfinite() && !_completed) {
        Goto(TotalDuration());
        // Goto may already have killed the tween, through a callback or a dead target; going on
        // would run OnKill a second time, or for a target that is gone.
        if (_killed) {
            return;
        }
    }
    _killed = true;
    Call(_onKill);
}

void Tween::KillSilently() {
    _killed = true;
}

int Tween::KillNested(const void*) {
    return 0;
}

void Tween::Call(const Callback& callback) {
    if (callback) {
        // A copy: the callback may replace or drop the one stored here.
        Callback call = callback;
        call();
    }
}

void Tween::Advance(float seconds) {
    float elapsed = _elapsed + seconds;
    float duration = LoopDuration();
    // Endless loops would lose float precision over a long run; shift back by whole yoyo pairs.
    if (IsInfinite() && duration > 0.0f && _started) {
        float pair = 2.0f * duration;
        float beyond = _elapsed - _delay;
        if (beyond > pair) {
            // Whole pairs keep the loop's parity, and with it the yoyo direction. With loops of
            // 0.5 s and 2.75 s gone, pairs is 2, so 2 s and 4 loops come off and loop 5 becomes
            // loop 1.
            int pairs = static_cast<int>(std::floor(beyond / pair));
            float shift = static_cast<float>(pairs) * pair;
            _elapsed -= shift;
            elapsed -= shift;
            _loop -= 2 * pairs;
        }
    }
    Goto(elapsed);
}

void Tween::Goto(float elapsed) {
    if (_killed) {
        return;
    }
    if (!_target.Alive() || (_link && !_link->alive)) {
        KillSilently();
        return;
    }
    _elapsed = elapsed;
    if (elapsed < _delay) {
        // Seeking back into the delay shows the start again once the tween has begun.
        if (_started) {
            _loop = 0;
            _completed = false;
            RenderLoop(0, 0.0f);
        }
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (_killed) {
            return;
        }
        Call(_onStart);
        if (_killed) {
            return;
        }
    }

    float duration = LoopDuration();
    float local = elapsed - _delay;
    // Nested endless tweens play one loop, matching the length TotalDuration gave their sequence.
    int loops = _loops < 0 ? (_nested ? 1 : kInfiniteLoops) : _loops;
    bool finished = false;
    int loop = 0;
    float within = 0.0f;
    // A tween without length finishes as soon as its delay has passed, even an endless one;
    // DelayedCall relies on this.
    if (duration <= 0.0f) {
        finished = true;
        loop = loops < 0 ? 0 : loops - 1;
        within = 0.0f;
    } else if (loops >= 0 && local >= duration * static_cast<float>(loops)) {
        // Stays on the last loop's end: 3 loops of 0.5 s at 1.5 s give loop 2 at 0.5, where the
        // division below would give loop 3 at 0.
        finished = true;
        loop = loops - 1;
        within = duration;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        within = local - static_cast<float>(loop) * duration;
    }

    if (loop > _loop) {
        // Close the loop that was running, then begin the new one.
        RenderLoop(_loop, duration);
        if (_killed) {
            return;
        }
        if (_loopType == LoopType::Restart) {
            RestartLoop();
            if (_killed) {
                return;
            }
        }
    }
    _loop = loop;
    RenderLoop(loop, within);
    if (_killed) {
        return;
    }
    Call(_onUpdate);
    if (_killed) {
        return;
    }
    if (!finished) {
        // Seeking back from the end arms OnComplete again, so a nested tween can complete once in
        // each loop of its sequence.
        _completed = false;
        return;
    }
    if (!_completed) {
        _completed = true;
        Call(_onComplete);
    }
}

void Tween::RenderLoop(int loop, float within) {
    float duration = LoopDuration();
    bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    float time = duration > 0.0f ? within / duration : 1.0f;
    if (backwards) {
        // Mirrored before easing, so the way back retraces the same curve: a quarter into the loop
        // shows the ease at 0.75.
        time = 1.0f - time;
    }
    float progress = _curve ? _curve->Evaluate(time) : Evaluate(_ease, time);
    Render(progress);
}

}  // namespace engine
