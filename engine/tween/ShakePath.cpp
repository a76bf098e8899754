/*
 * Builds a shake as a list of random points and reads it back by interpolating between them,
 * starting from an implied zero point.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random/RandomGenerator.h"

namespace engine {

ShakePath ShakePath::Make(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                          RandomGenerator& random) {
    constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
    // At least one swing plus the closing zero point, which also keeps the fade's divisor swings -
    // 1 above 0.
    int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    ShakePath path;
    path._points.reserve(static_cast<size_t>(swings));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        if (i > 0) {
            angle += 180.0f + random.Range(-randomness, randomness);
        }
        // With 5 swings and strength 1 the fading lengths are 1, 0.75, 0.5 and 0.25.
        float length = fadeOut
                           ? strength * static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1)
                           : strength;
        path._points.emplace_back(std::cos(angle * kDegrees) * length, std::sin(angle * kDegrees) * length,
                                  0.0f);
    }
    path._points.emplace_back(0.0f, 0.0f, 0.0f);
    return path;
}

Vector3 ShakePath::Offset(float progress) const {
    if (_points.empty()) {
        return Vector3::Zero();
    }
    float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_points.size());
    // Progress 1 scales to the point count, one past the last index; the cap keeps it in the last
    // segment with `within` at 1.
    auto segment = std::min(static_cast<size_t>(scaled), _points.size() - 1);
    float within = scaled - static_cast<float>(segment);
    Vector3 from = segment == 0 ? Vector3::Zero() : _points[segment - 1];
    return Vector3::Lerp(from, _points[segment], within);
}

}  // namespace engine
