#pragma once

namespace engine {
class RectTransform;
}

namespace quendle {

// The way a screen's badge goes once seen: its tweens stop, it shrinks to nothing in 0.25 s
// (out-quad, real time) and is then hidden.
class BadgeTweens final {
public:
    static constexpr float HideSeconds = 0.25f;

    static void Hide(engine::RectTransform& badge);
};

}  // namespace quendle
