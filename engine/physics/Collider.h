#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class RigidBody;

// A collider of its object: a solid outline or, as a trigger, an area. It rides on the nearest
// RigidBody at or above its object, or on a static body of its own that follows the object. It
// takes the object's layer and world scale; the outline is given in the object's own frame.
//
// Enabling and disabling the component (or its object) puts the collider in and out of the
// world: out, it is never touched nor found, and leaving raises no trigger exit; back inside an
// area it enters again. Once its object's destruction is requested it is gone from the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    float Density() const { return _density; }
    void SetDensity(float density);

    // The body it rides on, or nullptr when it has its own static one.
    RigidBody* AttachedRigidBody() const { return _rigidBody.Get(); }
    // Known to the world (since its first enable, until destroyed); it takes part only while
    // the component is enabled and its object active.
    bool IsInWorld() const;
    ColliderId Id() const { return _id; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    Collider() = default;
    // The outline in the object's own frame, offset included, before the object's scale.
    virtual ShapeDef LocalShape() const = 0;
    // Derived classes call this when their outline's parameters change.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class RigidBody;

    struct Placement {
        Vector2 scale{1.0f, 1.0f};
        Vector2 offset;
        float angle = 0.0f;  // degrees
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    RigidBody* NearestRigidBody() const;
    Placement CurrentPlacement() const;
    std::uint64_t PlacementStamp(const RigidBody* body) const;
    ShapeDef PlacedShape(const Placement& placement) const;
    void Enter();
    void Leave();
    void Refresh();

    // What every step reads comes first, so that it shares cache lines.
    PhysicsSystem* _system = nullptr;
    ColliderId _id;
    ObjectRef<RigidBody> _rigidBody;
    // The stamp of what the placement was worked out from and the body it was worked out with;
    // a stamp of 0 works it out again.
    std::uint64_t _placementStamp = 0;
    const RigidBody* _placementBody = nullptr;
    int _layer = 0;
    bool _trigger = false;
    // Switched off by the system while a destruction was pending; a lifted request switches it on.
    bool _offForDestruction = false;
    std::unique_ptr<BodyLink> _ownBody;
    Placement _placement;
    Vector2 _offset;
    PhysicsMaterial _material;
    float _density = 1.0f;
};

}  // namespace engine
