#pragma once

namespace engine {

// Components of pooled objects that need to know when they are taken from or given back to the
// pool derive from this as well as from Component. OnSpawned runs after the object is placed and
// active (an effect arms itself here); OnDespawned before it is deactivated.
class Poolable {
public:
    virtual ~Poolable() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

}  // namespace engine
