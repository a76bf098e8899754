/*
 * Keeps a component's collider in the physics simulation in step with its object. Enabling it
 * joins the world through Enter, which picks the body to ride on, or makes a static one, and
 * creates the collider from the outline, placement, layer and material. Setters store their value
 * and pass it on only while the collider is in the world; otherwise Enter picks it up later.
 * Refresh then carries over changes of pose, scale and layer, using stamps to skip unchanged ones.
 * Disabling keeps the collider's identity, while Leave gives it up.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {

const std::string& Collision::Tag() const {
    // Static because the result is a reference and must outlive the call.
    static const std::string none;
    return gameObject != nullptr ? gameObject->Tag() : none;
}

Collider::~Collider() {
    // Does nothing after OnDestroy, since the first Leave cleared _system.
    Leave();
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    if (IsInWorld()) {
        _system->Simulation().SetSensor(_id, trigger);
    }
}

void Collider::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    if (IsInWorld()) {
        _system->Simulation().SetFriction(_id, material.friction);
        _system->Simulation().SetRestitution(_id, material.bounciness);
    }
}

void Collider::SetDensity(float density) {
    // A negative density is stored as 0.
    _density = std::max(0.0f, density);
    if (IsInWorld()) {
        _system->Simulation().SetDensity(_id, _density);
    }
}

bool Collider::IsInWorld() const {
    return _system != nullptr && _system->Simulation().IsAlive(_id);
}

void Collider::OnEnable() {
    // Back on the same body: the same collider, so events already buffered still reach it.
    if (IsInWorld() && NearestRigidBody() == _rigidBody.Get()) {
        _system->Simulation().SetColliderEnabled(_id, true);
        if (_ownBody != nullptr) {
            // The object may have moved meanwhile, so the static body has to jump to it rather
            // than travel there.
            _ownBody->placed = false;
        }
        Refresh();
    } else {
        // Also taken when the nearest body has changed; Enter starts by leaving the old one.
        Enter();
    }
}

// Out of the world but still itself: this step's events already buffered are still delivered.
void Collider::OnDisable() {
    if (IsInWorld()) {
        _system->Simulation().SetColliderEnabled(_id, false);
    }
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::ShapeChanged() {
    if (!IsInWorld()) {
        return;
    }
    _placement = CurrentPlacement();
    // A zero stamp makes the next Refresh work the placement out again.
    _placementStamp = 0;
    _system->Simulation().SetShape(_id, PlacedShape(_placement));
}

// Walks from this object up through its parents and takes the first body that is usable: not
// awaiting destruction, joined to a system and holding a simulated body.
RigidBody* Collider::NearestRigidBody() const {
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
        for (RigidBody* body : at->GetGameObject().GetComponents<RigidBody>()) {
            if (!body->IsDestroyRequested() && body->_system != nullptr && !body->_link.body.IsNull()) {
                return body;
            }
        }
    }
    return nullptr;
}

// Gives this object's pose in the body's frame. With the body at (1, 0) turned 90 degrees and a
// child at (1, 2) with the same angle, the delta (0, 2) turns back into offset (2, 0) and angle 0.
// When the body is on this object, or is the collider's own static one, offset and angle stay
// zero.
Collider::Placement Collider::CurrentPlacement() const {
    Placement placement;
    placement.scale = GetTransform().LossyScale().XY();
    const RigidBody* body = _rigidBody.Get();
    if (body != nullptr && &body->GetGameObject() != &GetGameObject()) {
        const Transform& bodyTransform = body->GetTransform();
        const b2Rot bodyRotation(ToRadians(bodyTransform.Angle()));
        const Vector2 delta = GetTransform().Position().XY() - bodyTransform.Position().XY();
        placement.offset = FromBox2D(b2MulT(bodyRotation, ToBox2D(delta)));
        placement.angle = GetTransform().Angle() - bodyTransform.Angle();
    }
    return placement;
}

// On its body's own object only the scale places a collider; on a child, both poses do.
inline std::uint64_t Collider::PlacementStamp(const RigidBody* body) const {
    return body != nullptr && &body->GetGameObject() != &GetGameObject()
               ? std::max(GetTransform().PoseStamp(), body->GetTransform().PoseStamp())
               : GetTransform().ScaleStamp();
}

// Scales in the object's frame first, then turns, then shifts. A centre (1, 0) with scale 2, angle
// 90 and offset (3, 0) goes to (2, 0), then (0, 2), then (3, 2).
ShapeDef Collider::PlacedShape(const Placement& placement) const {
    ShapeDef shape = LocalShape();
    const b2Transform place(ToBox2D(placement.offset), b2Rot(ToRadians(placement.angle)));
    const b2Vec2 scale = ToBox2D(placement.scale);
    auto placePoint = [&](b2Vec2 p) { return b2Mul(place, b2Vec2(p.x * scale.x, p.y * scale.y)); };
    shape.center = placePoint(shape.center);
    // Lengths take the scale without its sign, so a mirrored object moves its points but keeps
    // positive sizes. A radius of 0.5 under scale (-3, 2) becomes 1.5.
    shape.radius *= std::max(std::fabs(scale.x), std::fabs(scale.y));
    shape.size = b2Vec2(shape.size.x * std::fabs(scale.x), shape.size.y * std::fabs(scale.y));
    shape.angle += ToRadians(placement.angle);
    for (b2Vec2& point : shape.points) {
        point = placePoint(point);
    }
    return shape;
}

void Collider::Enter() {
    Leave();
    if (IsDestroyRequested()) {
        return;
    }
    _system = PhysicsSystem::Current();
    if (_system == nullptr) {
        Log::Error("Collider on '" + GetGameObject().Name() + "' has no physics system to join");
        return;
    }
    _system->Add(*this);
    // Must be set before CurrentPlacement, which measures against this body.
    _rigidBody = NearestRigidBody();
    BodyId body;
    if (RigidBody* rigidBody = _rigidBody.Get()) {
        body = rigidBody->_link.body;
    } else {
        const Transform& transform = GetTransform();
        _ownBody = std::make_unique<BodyLink>();
        _ownBody->object = &GetGameObject();
        _ownBody->position = transform.Position().XY();
        _ownBody->angle = transform.Angle();
        BodyDef def;
        def.type = BodyType::Static;
        def.position = ToBox2D(_ownBody->position);
        def.angle = ToRadians(_ownBody->angle);
        _ownBody->body = _system->Simulation().CreateBody(def);
        // Read back from the simulation, so the link starts from the pose the body itself reports.
        _ownBody->bodyPosition = _system->Simulation().Position(_ownBody->body);
        _ownBody->bodyAngle = _system->Simulation().Angle(_ownBody->body);
        body = _ownBody->body;
    }
    _placement = CurrentPlacement();
    _placementStamp = 0;
    _layer = GetGameObject().Layer();
    ColliderDef def;
    def.shape = PlacedShape(_placement);
    def.isSensor = _trigger;
    def.layer = _layer;
    def.friction = _material.friction;
    def.restitution = _material.bounciness;
    def.density = _density;
    // A raw pointer to this component goes to the simulation, so the collider must be destroyed
    // before the component is.
    def.userData = this;
    _id = _system->Simulation().CreateCollider(body, def);
}

// The collider goes before the body that carries it, and _system is cleared only after its last
// use. Clearing it makes a repeated call harmless.
void Collider::Leave() {
    if (_system == nullptr) {
        return;
    }
    _system->Simulation().DestroyCollider(_id);
    if (_ownBody != nullptr) {
        _system->Simulation().DestroyBody(_ownBody->body);
        _ownBody.reset();
    }
    _system->Remove(*this);
    _system = nullptr;
    _id = {};
    _rigidBody.Reset();
}

void Collider::Refresh() {
    const RigidBody* body = _rigidBody.Get();
    const std::uint64_t stamp = PlacementStamp(body);
    const int layer = GetGameObject().Layer();
    // Every collider at every step: what has not changed is not looked up in the world.
    if ((stamp == _placementStamp && body == _placementBody && layer == _layer) || !IsInWorld()) {
        return;
    }
    if (stamp != _placementStamp || body != _placementBody) {
        const Placement placement = CurrentPlacement();
        // A child carried along by its body gets new stamps but can keep the same placement, and
        // then the shape is left alone.
        if (!(placement == _placement)) {
            _placement = placement;
            _system->Simulation().SetShape(_id, PlacedShape(_placement));
        }
        // One that differs from itself (NaN) is worked out again at every step, as it compares.
        _placementStamp = placement == placement ? stamp : 0;
        _placementBody = body;
    }
    if (layer != _layer) {
        _layer = layer;
        _system->Simulation().SetLayer(_id, layer);
    }
}

}  // namespace engine
