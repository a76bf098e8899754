/*
 * Ties a game object to a body in the PhysicsWorld of the current PhysicsSystem. Awake creates the
 * body, OnEnable and OnDisable switch its simulation, and Release destroys it. Setters store their
 * value and also pass it to the body if there is one, so they work before Awake as well. Angles
 * are degrees on this side and radians in the world.
 */
#include "engine/physics/RigidBody.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

RigidBody::~RigidBody() {
    Release();
}

void RigidBody::SetBodyType(BodyType type) {
    _type = type;
    if (_system != nullptr) {
        _system->Simulation().SetType(_link.body, type);
    }
}

void RigidBody::SetSimulated(bool simulated) {
    // Switching on from off makes the body take its place from the transform again, as OnEnable
    // does.
    if (simulated && !_simulated) {
        _link.placed = false;
    }
    _simulated = simulated;
    ApplySimulated(_live);
}

// While a body exists its live velocity is returned; otherwise the last value given to
// SetVelocity, which the simulation does not update.
Vector2 RigidBody::Velocity() const {
    return _system != nullptr ? FromBox2D(_system->Simulation().LinearVelocity(_link.body)) : _velocity;
}

void RigidBody::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (_system != nullptr) {
        _system->Simulation().SetLinearVelocity(_link.body, ToBox2D(velocity));
    }
}

float RigidBody::AngularVelocity() const {
    return _system != nullptr ? ToDegrees(_system->Simulation().AngularVelocity(_link.body))
                              : _angularVelocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_system != nullptr) {
        _system->Simulation().SetAngularVelocity(_link.body, ToRadians(degreesPerSecond));
    }
}

void RigidBody::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_system != nullptr) {
        _system->Simulation().SetGravityScale(_link.body, scale);
    }
}

void RigidBody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_system != nullptr) {
        _system->Simulation().SetFixedRotation(_link.body, freeze);
    }
}

Vector2 RigidBody::Position() const {
    return _system != nullptr ? FromBox2D(_system->Simulation().Position(_link.body))
                              : GetTransform().Position().XY();
}

float RigidBody::Rotation() const {
    return _system != nullptr ? ToDegrees(_system->Simulation().Angle(_link.body)) : GetTransform().Angle();
}

void RigidBody::SetPosition(Vector2 position) {
    Transform& transform = GetTransform();
    const Vector3 old = transform.Position();
    // The physics is flat, so the old z is kept.
    transform.SetPosition({position.x, position.y, old.z});
    // A direct placement cancels a pending move, which would otherwise pull the body away again.
    _movePosition.reset();
    if (_system != nullptr) {
        _system->Simulation().SetPose(_link.body, ToBox2D(position), _system->Simulation().Angle(_link.body));
        // Records the pose on both sides, so this change is not mistaken for a later move of the
        // transform or the body.
        _link.position = transform.Position().XY();
        _link.stamp = 0;
        _link.bodyPosition = _system->Simulation().Position(_link.body);
    }
}

void RigidBody::SetRotation(float degrees) {
    Transform& transform = GetTransform();
    transform.SetAngle(degrees);
    _moveAngle.reset();
    if (_system != nullptr) {
        _system->Simulation().SetPose(_link.body, _system->Simulation().Position(_link.body),
                                      ToRadians(degrees));
        _link.angle = transform.Angle();
        _link.stamp = 0;
        _link.bodyAngle = _system->Simulation().Angle(_link.body);
    }
}

void RigidBody::Awake() {
    _system = PhysicsSystem::Current();
    if (_system == nullptr) {
        Log::Error("RigidBody on '" + GetGameObject().Name() + "' has no physics system to join");
        return;
    }
    const Transform& transform = GetTransform();
    _link.object = &GetGameObject();
    _link.position = transform.Position().XY();
    _link.angle = transform.Angle();
    BodyDef def;
    def.type = _type;
    def.position = ToBox2D(_link.position);
    def.angle = ToRadians(_link.angle);
    // The body starts out of the simulation; OnEnable brings it in through ApplySimulated.
    def.simulated = false;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _freezeRotation;
    def.userData = this;
    PhysicsWorld& world = _system->Simulation();
    _link.body = world.CreateBody(def);
    _link.bodyPosition = world.Position(_link.body);
    _link.bodyAngle = world.Angle(_link.body);
    world.SetLinearVelocity(_link.body, ToBox2D(_velocity));
    world.SetAngularVelocity(_link.body, ToRadians(_angularVelocity));
    _system->Add(*this);
    // Colliders that woke before this body rode on something else until now.
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        if (collider->IsInWorld() && collider->NearestRigidBody() == this) {
            collider->Enter();
        }
    }
}

// Whatever moves the transform between now and the next step places the body, as a pool does
// when it spawns an object.
void RigidBody::OnEnable() {
    _link.placed = false;
    ApplySimulated(true);
}

void RigidBody::OnDisable() {
    ApplySimulated(false);
}

void RigidBody::OnDestroy() {
    // The riders are gathered while this body is still attached to them, since Release clears the
    // link. Colliders being destroyed themselves are left out, as they need no new body.
    std::vector<Collider*> riders;
    if (_system != nullptr) {
        for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
            if (collider->AttachedRigidBody() == this && !collider->IsDestroyRequested()) {
                riders.push_back(collider);
            }
        }
    }
    Release();
    // Colliders that stay (only this component went) fall back on the next body up, or their own.
    for (Collider* collider : riders) {
        collider->Enter();
    }
}

void RigidBody::ApplySimulated(bool live) {
    _live = live;
    if (_system != nullptr) {
        // The body takes part only if the component is live and simulation is switched on.
        // Disabling the component therefore leaves the _simulated choice intact for the next
        // enable.
        _system->Simulation().SetSimulated(_link.body, _simulated && live);
    }
}

// Runs from both OnDestroy and the destructor. Clearing _system turns the second call into a no-op
// and sends the getters back to their stored values or the transform.
void RigidBody::Release() {
    if (_system == nullptr) {
        return;
    }
    _system->Simulation().DestroyBody(_link.body);
    _system->Remove(*this);
    _system = nullptr;
    _link.body = {};
}

}  // namespace engine
