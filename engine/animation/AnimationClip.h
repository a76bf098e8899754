#pragma once

#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace engine {

// What an animation curve drives: a value of the transform at `path` (child names below the
// animated object, empty for the object itself), or a named value the object's components bind.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalAngle,
    Custom,
};

// One animation: its length, whether it loops, curves of properties over its time, and events
// that call named handlers on the animated object at given times.
class AnimationClip final {
public:
    struct Event {
        float time = 0.0f;
        std::string handler;
    };
    struct Curve {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Custom;
        std::string customName;  // for AnimatedProperty::Custom
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

    // Events at the same time run in the order they were added; times are clamped to the clip.
    AnimationClip& AddEvent(float time, std::string handler);
    AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& AddCustomCurve(std::string customName, AnimationCurve curve);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<Event>& Events() const { return _events; }
    const std::vector<Curve>& Curves() const { return _curves; }

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Event> _events;  // by time
    std::vector<Curve> _curves;
};

}  // namespace engine
