/*
 * Stores keys sorted by time and blends the two around a given time with cubic Hermite weights.
 * Every key enters through AddKey, which keeps times ordered and distinct; Evaluate relies on both
 * for its binary search and its division.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero. The second key then replaces the first, leaving a constant
    // curve at valueEnd.
    float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

void AnimationCurve::AddKey(Key key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Key& existing, float time) { return existing.time < time; });
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
        return;
    }
    _keys.insert(at, key);
}

float AnimationCurve::Length() const {
    return _keys.empty() ? 0.0f : _keys.back().time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The early returns leave only times strictly inside the curve, so next has a key before it. A
    // time exactly on a key starts the piece to its right.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span rescales them to the 0..1 range of s. For
    // Linear(0, 2, 2, 6) at 0.5, s is 0.25 and the terms 1.6875 + 0.5625 + 0.9375 - 0.1875 give 3.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
