/*
 * Captures a tween's start and writes its eased value through two caller-supplied functions,
 * either of which may be empty.
 */
#include "engine/tween/Tweener.h"

namespace engine {

// A negative or NaN duration becomes zero.
Tweener::Tweener(float duration, BeginFunction begin, ApplyFunction apply)
    : Tween(Ease::OutQuad),
      _duration(duration > 0.0f ? duration : 0.0f),
      _begin(std::move(begin)),
      _apply(std::move(apply)) {}

void Tweener::Begin() {
    if (_begin) {
        _begin(IsRelative());
    }
}

void Tweener::Render(float progress) {
    if (_apply) {
        _apply(progress);
    }
}

}  // namespace engine
