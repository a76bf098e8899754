/*
 * Creates tweens, holds them while they run and moves them on by the game or unscaled delta. New
 * tweens wait in _pending until the next Update merges them into _running, which leaves time to
 * configure them or put them in a sequence. The kill and query methods pass over nested tweens at
 * top level; Kill reaches them through their sequence. Killing leaves both lists as they are, and
 * Update erases ended tweens after its walk.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/ambient/Ambient.h"

namespace engine {
namespace {

constinit Ambient<TweenManager*> current;

}  // namespace

TweenManager& TweenManager::Current() {
    static TweenManager fallback;
    TweenManager* installed = current.Get();
    return installed != nullptr ? *installed : fallback;
}

TweenManager* TweenManager::SetCurrent(TweenManager* manager) {
    return current.Set(manager);
}

Tweener& TweenManager::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The begin and apply functions share this pair, because `relative` is known only when the
    // tween begins: from 2 to 3 runs to 3, or to 5 when relative.
    auto range = std::make_shared<std::pair<float, float>>(from, to);
    return Create(
        duration,
        [range, from, to](bool relative) {
            *range = {from, relative ? from + to : to};
        },
        [range, onValue = std::move(onValue)](float progress) {
            if (onValue) {
                onValue(range->first + (range->second - range->first) * progress);
            }
        });
}

Tweener& TweenManager::DelayedCall(float seconds, Tween::Callback callback) {
    Tweener& tween = Create(0.0f, nullptr, nullptr);
    tween.SetDelay(seconds).OnComplete(std::move(callback));
    return tween;
}

Tweener& TweenManager::Create(float duration, Tweener::BeginFunction begin, Tweener::ApplyFunction apply) {
    return Register(std::make_shared<Tweener>(duration, std::move(begin), std::move(apply)));
}

Sequence& TweenManager::CreateSequence() {
    return Register(std::make_shared<Sequence>());
}

void TweenManager::MergePending() {
    for (auto& tween : _pending) {
        // Tweens put into a sequence belong to it now.
        if (!tween->IsNested()) {
            _running.push_back(std::move(tween));
        }
    }
    // This also lets go of the nested tweens, which their sequence's entries keep alive.
    _pending.clear();
}

void TweenManager::Update(float gameDelta, float unscaledDelta) {
    MergePending();
    // Tweens made by callbacks land in _pending, so _running keeps its size while it is walked.
    for (size_t i = 0; i < _running.size(); ++i) {
        // A reference of its own keeps the tween alive while its callbacks run.
        std::shared_ptr<Tween> tween = _running[i];
        if (tween->IsActive()) {
            tween->Advance(tween->Clock() == TweenClock::Unscaled ? unscaledDelta : gameDelta);
        }
    }
    std::erase_if(_running, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    auto visit = [&](const std::vector<std::shared_ptr<Tween>>& tweens) {
        // Kill callbacks may make new tweens; walk a copy.
        std::vector<std::shared_ptr<Tween>> copy = tweens;
        for (const auto& tween : copy) {
            if (tween->IsKilled() || tween->IsNested()) {
                continue;
            }
            if (tween->Target().Matches(target)) {
                tween->Kill(complete);
                ++killed;
            } else {
                // `complete` does not reach nested tweens: they are killed where they stand, and
                // the rest of the sequence plays on.
                killed += tween->KillNested(target);
            }
        }
    };
    visit(_running);
    // Copied only now, so tweens that kill callbacks made during the first walk are visited too.
    visit(_pending);
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (auto* list : {&_running, &_pending}) {
        std::vector<std::shared_ptr<Tween>> copy = *list;
        for (const auto& tween : copy) {
            if (!tween->IsKilled() && !tween->IsNested()) {
                tween->Kill(complete);
                ++killed;
            }
        }
    }
    return killed;
}

// Looks at top-level tweens by their own target, so a target moved only inside a sequence gives
// false, although Kill would find it.
bool TweenManager::IsTweening(const void* target) const {
    auto matches = [target](const std::shared_ptr<Tween>& tween) {
        return tween->IsActive() && !tween->IsNested() && tween->Target().Matches(target);
    };
    return std::any_of(_running.begin(), _running.end(), matches) ||
           std::any_of(_pending.begin(), _pending.end(), matches);
}

int TweenManager::ActiveCount() const {
    // A sequence counts as one, however many tweens it holds.
    auto active = [](const std::shared_ptr<Tween>& tween) { return tween->IsActive() && !tween->IsNested(); };
    return static_cast<int>(std::count_if(_running.begin(), _running.end(), active) +
                            std::count_if(_pending.begin(), _pending.end(), active));
}

}  // namespace engine
