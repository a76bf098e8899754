#pragma once

#include <functional>

namespace engine {

// What a tween acts on. `key` is what kill-by-target matches (the transform, image or source the
// tween writes), `owner` the object that carries it, so that everything on an object can be
// stopped at once. `alive` is asked before every write: once it says false the tween is killed
// without touching its target again.
struct TweenTarget {
    const void* key = nullptr;
    const void* owner = nullptr;
    std::function<bool()> alive;

    bool Matches(const void* target) const { return target != nullptr && (key == target || owner == target); }
    bool Alive() const { return !alive || alive(); }
};

}  // namespace engine
