#pragma once

namespace engine {

// The easing shapes a tween can follow. Each maps the normalised time 0..1 to a progress value
// that starts at 0 and ends at 1 (back eases overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// Progress of the ease at normalised time t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace engine
