#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constinit Ambient<PhysicsSystem*> current;

// The first listener of a delivery is called before any handler runs; the others may be destroyed
// by the handlers before them, so they are held by weak handles as well.
struct Listener {
    Component* component;
    PhysicsListener* listener;
    ObjectRef<Component> handle;
};

// Whether a component hears physics events is a property of its type, and so is where its
// listener part lies within it (a complete type has one layout): the cross cast, the dearest part
// of a delivery, is made once for each type.
PhysicsListener* AsListener(Component& component) {
    constexpr std::ptrdiff_t Deaf = PTRDIFF_MIN;
    thread_local std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> known;
    const std::type_info& type = typeid(component);
    char* const base = reinterpret_cast<char*>(&component);
    for (const auto& [seen, offset] : known) {
        // By address: a type seen through another copy of its type_info only adds an entry.
        if (seen == &type) {
            return offset == Deaf ? nullptr : std::launder(reinterpret_cast<PhysicsListener*>(base + offset));
        }
    }
    auto* listener = dynamic_cast<PhysicsListener*>(&component);
    known.emplace_back(&type, listener == nullptr ? Deaf : reinterpret_cast<char*>(listener) - base);
    return listener;
}

void Collect(const GameObject& object, std::vector<Listener>& listeners) {
    object.VisitComponents([&](Component& component) {
        if (PhysicsListener* listener = AsListener(component)) {
            listeners.push_back(
                {&component, listener,
                 listeners.empty() ? ObjectRef<Component>() : ObjectRef<Component>(component)});
        }
    });
}

// The collider's object hears, and so does its body's object when that is another one (a body
// with colliders on child objects). The lists come from a pool, one per nesting level, so that a
// delivery allocates nothing.
template <class Call>
void Tell(Collider& self, Call&& call) {
    thread_local std::vector<std::vector<Listener>> pool;
    std::vector<Listener> listeners;
    if (!pool.empty()) {
        listeners = std::move(pool.back());
        pool.pop_back();
    }
    Collect(self.GetGameObject(), listeners);
    if (const RigidBody* body = self.AttachedRigidBody();
        body != nullptr && &body->GetGameObject() != &self.GetGameObject()) {
        Collect(body->GetGameObject(), listeners);
    }
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const auto& [component, listener, handle] = listeners[i];
        if ((i > 0 && handle.Get() == nullptr) || !component->IsActiveAndEnabled() ||
            component->IsDestroyRequested()) {
            continue;
        }
        try {
            call(*listener);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Physics callback on '") + component->Name() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception(std::string("Physics callback on '") + component->Name() + "' threw");
        }
    }
    listeners.clear();
    pool.push_back(std::move(listeners));
}

// A pose that differs from itself (NaN) never agrees with the last one read: it is read again.
bool Agreeable(Vector2 position, float angle) {
    return position == position && angle == angle;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : _world({0.0f, -9.81f}), _previous(current.Set(this)) {}

PhysicsSystem::PhysicsSystem(Engine& engine) : PhysicsSystem() {
    _engine = &engine;
    _hook = engine.AddFixedStepHook([this] { Step(static_cast<float>(Time::FixedDeltaTime())); });
}

PhysicsSystem::~PhysicsSystem() {
    for (Collider* collider : std::vector<Collider*>(_colliders)) {
        collider->Leave();
    }
    for (RigidBody* body : std::vector<RigidBody*>(_bodies)) {
        body->Release();
    }
    if (_engine != nullptr) {
        _engine->RemoveHook(_hook);
    }
    current.Replace(this, _previous);
}

PhysicsSystem* PhysicsSystem::Current() {
    return current.Get();
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
    _world.SetGravity(ToBox2D(gravity));
}

Vector2 PhysicsSystem::Gravity() const {
    return FromBox2D(_world.Gravity());
}

void PhysicsSystem::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
}

void PhysicsSystem::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
}

// What waits for destruction takes no part in the step; an object moved out from under a
// pending destruction lives on, so what this switched off for it comes back.
void PhysicsSystem::LeaveDestroyed() {
    for (Collider* collider : _colliders) {
        const bool pending = collider->IsDestroyRequested();
        if (pending && _world.IsColliderEnabled(collider->_id)) {
            _world.SetColliderEnabled(collider->_id, false);
            collider->_offForDestruction = true;
        } else if (!pending && collider->_offForDestruction) {
            collider->_offForDestruction = false;
            if (collider->IsActiveAndEnabled()) {
                _world.SetColliderEnabled(collider->_id, true);
            }
        }
    }
    for (RigidBody* body : _bodies) {
        const bool pending = body->IsDestroyRequested();
        if (pending) {
            _world.SetSimulated(body->_link.body, false);
            body->_offForDestruction = true;
        } else if (body->_offForDestruction) {
            body->_offForDestruction = false;
            _world.SetSimulated(body->_link.body, body->_simulated && body->_live);
        }
    }
}

void PhysicsSystem::Send(BodyLink& link, BodyType type, const std::optional<Vector2>& position,
                         const std::optional<float>& angle) {
    const Transform& transform = link.object->GetTransform();
    const bool called = position.has_value() || angle.has_value();
    const std::uint64_t stamp = transform.PoseStamp();
    if (stamp == link.stamp && link.placed && !called) {
        // Nothing moved it, as for most bodies at most steps: a static body stays put, the others
        // are read back after the step.
        link.bringBack = type != BodyType::Static;
        return;
    }
    Vector2 now = link.position;
    float nowAngle = link.angle;
    bool transformMoved = false;
    if (stamp != link.stamp) {
        const Vector3 world = transform.Position();
        now = world.XY();
        link.z = world.z;
        nowAngle = transform.Angle();
        transformMoved = now != link.position || nowAngle != link.angle;
        link.stamp = Agreeable(now, nowAngle) ? stamp : 0;
    }
    // Dynamic bodies always move their transforms; kinematic ones unless their transform is
    // driving them this step; static ones only when game code moved the body itself.
    link.bringBack = type == BodyType::Dynamic || called || (type == BodyType::Kinematic && !transformMoved);
    const bool placing = !link.placed;
    link.placed = true;
    if (!transformMoved && !called) {
        return;
    }
    link.position = now;
    link.angle = nowAngle;
    const b2Vec2 target = ToBox2D(position.value_or(now));
    const float targetAngle = ToRadians(angle.value_or(nowAngle));
    if (type == BodyType::Dynamic || placing) {
        _world.SetPose(link.body, target, targetAngle);
        link.bodyPosition = target;
        link.bodyAngle = targetAngle;
    } else {
        _world.MoveTo(link.body, target, targetAngle);
    }
}

void PhysicsSystem::BringBack(BodyLink& link) {
    const auto [position, angle] = _world.Pose(link.body);
    if (!link.bringBack) {
        // Sent by its transform: where it arrived is the agreed pose, rounding and all.
        link.bodyPosition = position;
        link.bodyAngle = angle;
        return;
    }
    if (position == link.bodyPosition && angle == link.bodyAngle) {
        return;
    }
    Transform& transform = link.object->GetTransform();
    if (position != link.bodyPosition) {
        const float z =
            link.stamp != 0 && link.stamp == transform.PoseStamp() ? link.z : transform.Position().z;
        transform.SetPosition({position.x, position.y, z});
    }
    if (angle != link.bodyAngle) {
        transform.SetAngle(ToDegrees(angle));
    }
    link.bodyPosition = position;
    link.bodyAngle = angle;
    const Vector3 placed = transform.Position();
    link.position = placed.XY();
    link.z = placed.z;
    link.angle = transform.Angle();
    link.stamp = Agreeable(link.position, link.angle) ? transform.PoseStamp() : 0;
}

void PhysicsSystem::Step(float dt) {
    LeaveDestroyed();
    for (Collider* collider : _colliders) {
        collider->Refresh();
    }
    for (RigidBody* body : _bodies) {
        Send(body->_link, body->_type, body->_movePosition, body->_moveAngle);
        body->_movePosition.reset();
        body->_moveAngle.reset();
    }
    for (Collider* collider : _colliders) {
        if (collider->_ownBody != nullptr) {
            Send(*collider->_ownBody, BodyType::Static, std::nullopt, std::nullopt);
        }
    }
    _world.Step(dt);
    for (RigidBody* body : _bodies) {
        BringBack(body->_link);
    }
    Dispatch();
}

void PhysicsSystem::Dispatch() {
    _world.DispatchEvents([this](const PhysicsEvent& event) {
        auto* a = static_cast<Collider*>(_world.UserData(event.a));
        auto* b = static_cast<Collider*>(_world.UserData(event.b));
        // Nothing is told about a collider whose object is being destroyed.
        if (a == nullptr || b == nullptr || a->IsDestroyRequested() || b->IsDestroyRequested()) {
            return;
        }
        const b2Vec2 point = event.point;
        const b2Vec2 normal = event.normal;
        auto deliver = [&](Collider& self, Collider& other, b2Vec2 towardsOther) {
            switch (event.type) {
                case PhysicsEventType::ContactBegin: {
                    const Collision collision{&other, &self, &other.GetGameObject(), FromBox2D(point),
                                              FromBox2D(towardsOther)};
                    Tell(self, [&](PhysicsListener& listener) { listener.OnContactBegin(collision); });
                    break;
                }
                case PhysicsEventType::TriggerEnter:
                    Tell(self, [&](PhysicsListener& listener) { listener.OnTriggerEnter(other); });
                    break;
                case PhysicsEventType::TriggerExit:
                    Tell(self, [&](PhysicsListener& listener) { listener.OnTriggerExit(other); });
                    break;
            }
        };
        deliver(*a, *b, normal);
        // A contact that happened reaches its second party even when the first one's handlers
        // disabled or destroyed their own side; not when they destroyed the second party.
        if (_world.IsAlive(event.a) && _world.IsAlive(event.b) && !b->IsDestroyRequested()) {
            deliver(*b, *a, -normal);
        }
    });
}

std::vector<Collider*> PhysicsSystem::ToColliders(const std::vector<ColliderId>& ids) const {
    std::vector<Collider*> colliders;
    colliders.reserve(ids.size());
    for (const ColliderId id : ids) {
        colliders.push_back(static_cast<Collider*>(_world.UserData(id)));
    }
    return colliders;
}

RaycastHit PhysicsSystem::ToHit(const RayHit& hit) const {
    return {static_cast<Collider*>(_world.UserData(hit.collider)), FromBox2D(hit.point),
            FromBox2D(hit.normal), hit.distance};
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
    LeaveDestroyed();
    const std::optional<RayHit> hit =
        _world.Raycast(ToBox2D(origin), ToBox2D(direction), maxDistance, layerMask);
    return hit.has_value() ? std::optional<RaycastHit>(ToHit(*hit)) : std::nullopt;
}

std::vector<RaycastHit> PhysicsSystem::LinecastAll(Vector2 from, Vector2 to, std::uint32_t layerMask) {
    LeaveDestroyed();
    std::vector<RaycastHit> hits;
    for (const RayHit& hit : _world.LinecastAll(ToBox2D(from), ToBox2D(to), layerMask)) {
        hits.push_back(ToHit(hit));
    }
    return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                    std::uint32_t layerMask) {
    LeaveDestroyed();
    return ToColliders(_world.OverlapBox(ToBox2D(center), ToBox2D(size), ToRadians(angleDegrees), layerMask));
}

std::vector<Collider*> PhysicsSystem::OverlapCircleAll(Vector2 center, float radius,
                                                       std::uint32_t layerMask) {
    LeaveDestroyed();
    return ToColliders(_world.OverlapCircle(ToBox2D(center), radius, layerMask));
}

Collider* PhysicsSystem::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    LeaveDestroyed();
    const std::vector<ColliderId> found = _world.OverlapPoint(ToBox2D(point), layerMask);
    return found.empty() ? nullptr : static_cast<Collider*>(_world.UserData(found.front()));
}

}  // namespace engine
