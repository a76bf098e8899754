#pragma once

namespace engine {

class Collider;
struct Collision;

// Implemented by components that want to hear about their object's colliders (and, on a body's
// object, about the colliders on its children that ride on it). Calls come after
// the physics step (velocities are post-solve, the world may be changed freely), only to active
// and enabled components, and never about a collider whose object is being destroyed.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnContactBegin(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
