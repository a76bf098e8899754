/*
 * Locks the weak reference for each call, so a dropped tween reads as inactive and Kill does
 * nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace engine {

bool TweenHandle::IsActive() const {
    auto tween = _tween.lock();
    return tween && tween->IsActive();
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = _tween.lock()) {
        tween->Kill(complete);
    }
}

}  // namespace engine
