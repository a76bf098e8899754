/*
 * Builds a clip through chained calls, keeping events sorted by time and curves in the order
 * added, ready for the animator to read.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(0.0f, length)), _loop(loop) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string handler) {
    float at = std::clamp(time, 0.0f, _length);
    // upper_bound lands after events of equal time, which keeps their order of adding. Times added
    // as 0.1, 0.0, 0.2 end up as 0.0, 0.1, 0.2.
    auto position = std::upper_bound(_events.begin(), _events.end(), at,
                                     [](float t, const Event& event) { return t < event.time; });
    _events.insert(position, Event{at, std::move(handler)});
    return *this;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    _curves.push_back(Curve{std::move(path), property, {}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddCustomCurve(std::string customName, AnimationCurve curve) {
    _curves.push_back(Curve{{}, AnimatedProperty::Custom, std::move(customName), std::move(curve)});
    return *this;
}

}  // namespace engine
