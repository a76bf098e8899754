#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A curve through keyed points with a tangent on each side, evaluated as cubic Hermite pieces.
// Used as a custom tween ease (time and value over 0..1) and as an animated property track.
// Before the first key the curve holds the first value, after the last key the last value.
class AnimationCurve final {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);

    // A straight line between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Starts and ends flat: the smooth step between two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys ordered by time; a key at the time of an existing one replaces it.
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Time of the last key (0 for an empty curve).
    float Length() const;

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
