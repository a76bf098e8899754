/*
 * Keeps bodies and colliders in reusable slots and gives out ids of slot index plus generation, so
 * nearly every call goes through Find and a stale id does nothing or reads a default. A collider's
 * settings live in its slot; its Box2D fixture exists while the collider is enabled and its shape
 * is valid. Step turns the targets left by MoveTo into velocities, runs Box2D, restores the
 * bodies' own velocities and then looks for trigger changes. Contacts and triggers gather in one
 * buffer in the recorder, which DispatchEvents empties once the world is unlocked.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int32 VelocityIterations = 8;
constexpr int32 PositionIterations = 3;
// Box2D recreates a re-typed body's contacts and may report them in this step or the next.
constexpr int PromotionSuppressSteps = 2;
// Moves beyond these in one step are placements, not motion: driving them would sweep through
// everything on the way, and Box2D clamps a step's travel (b2_maxTranslation) short of the target.
constexpr float MaxDriveDistance = 0.5f * b2_maxTranslation;
// b2_maxRotation is half pi, so the limit is pi / 4: a turn of 40 degrees is driven, one of 50
// jumps.
constexpr float MaxDriveTurn = 0.5f * b2_maxRotation;

// Box2D asserts on negative or non-finite material and damping values: they fall back instead.
float NonNegative(float value, float fallback) {
    return std::isfinite(value) && value >= 0.0f ? value : fallback;
}

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Static:
            break;
    }
    // Static leaves the switch to reach this return, which also covers a value outside the
    // enumerators.
    return b2_staticBody;
}

}  // namespace

// The recorder and the sensor pass take the matrix when they are built, so _matrix must stay
// declared before them in the class. Box2D keeps the bare address of the recorder, for both roles,
// which is one reason the world cannot be copied.
PhysicsWorld::PhysicsWorld(b2Vec2 gravity) : _recorder(_matrix), _sensorPass(_matrix), _world(gravity) {
    _world.SetContactListener(&_recorder);
    _world.SetContactFilter(&_recorder);
}

// Box2D frees its bodies and fixtures with the world, so the raw pointers in the slots need no
// cleanup.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    _matrix.SetCollision(layerA, layerB, collide);
    // Box2D asks the filter when a contact is made, not at every step. Refilter makes it ask again
    // for pairs that already have a contact; without it they would keep the old answer until they
    // parted. Free slots and disabled colliders have no fixture and are passed over.
    for (ColliderSlot& slot : _colliders) {
        if (slot.fixture != nullptr) {
            slot.fixture->Refilter();
        }
    }
}

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    b2BodyDef b2Def;
    b2Def.type = ToBox2D(def.type);
    // Bad numbers are replaced here, not refused, so this call gives a live body whatever the
    // definition holds. The setters differ: they ignore a non-finite value and keep the old one.
    b2Def.position = ShapeGeometry::IsFinite(def.position) ? def.position : b2Vec2(0.0f, 0.0f);
    b2Def.angle = std::isfinite(def.angle) ? def.angle : 0.0f;
    b2Def.enabled = def.simulated;
    b2Def.gravityScale = std::isfinite(def.gravityScale) ? def.gravityScale : 1.0f;
    b2Def.fixedRotation = def.fixedRotation;
    b2Def.linearDamping = NonNegative(def.linearDamping, 0.0f);
    b2Def.angularDamping = NonNegative(def.angularDamping, 0.0f);

    std::uint32_t index;
    if (_freeBodies.empty()) {
        index = static_cast<std::uint32_t>(_bodies.size());
        _bodies.emplace_back();
    } else {
        index = _freeBodies.back();
        _freeBodies.pop_back();
    }
    // Take the reference only after emplace_back, which may move every slot. A reused slot still
    // holds its last owner's state, so each field that matters is reset below, except the
    // generation, which must carry on.
    BodySlot& slot = _bodies[index];
    slot.body = _world.CreateBody(&b2Def);
    slot.type = def.type;
    slot.velocity = {0.0f, 0.0f};
    slot.angularVelocity = 0.0f;
    slot.hasTarget = false;
    slot.colliders.clear();
    slot.userData = def.userData;
    // If slot 3 was freed at generation 1, its next body gets {3, 2}, and the old {3, 1} stays
    // dead.
    return {index, slot.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodySlot* slot = Find(id);
    if (slot == nullptr) {
        return;
    }
    // Loops over a copy because DestroyCollider erases from slot->colliders. The colliders go
    // before the body: Box2D frees a body's fixtures with it, which would leave their slots
    // pointing at freed memory.
    for (const ColliderId collider : std::vector<ColliderId>(slot->colliders)) {
        DestroyCollider(collider);
    }
    _world.DestroyBody(slot->body);
    slot->body = nullptr;
    ++slot->generation;
    // ApplyTargets and Step index the slots straight from _targets without a check, so a dead id
    // must not stay in the list.
    std::erase(_targets, id);
    _freeBodies.push_back(id.index);
}

// Gives the type that was asked for, not Box2D's: a static body that MoveTo has driven is
// kinematic inside Box2D but still reads as Static here.
BodyType PhysicsWorld::GetType(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->type : BodyType::Static;
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || slot->type == type) {
        return;
    }
    slot->type = type;
    // Dynamic bodies are not driven, so a target still waiting is applied now as a jump instead of
    // being lost.
    if (type == BodyType::Dynamic && slot->hasTarget) {
        slot->hasTarget = false;
        std::erase(_targets, id);
        slot->body->SetTransform(slot->targetPosition, slot->targetAngle);
    }
    slot->body->SetType(ToBox2D(type));
    // Must follow SetType, since Box2D ignores velocities given to a static body. A body that was
    // dynamic drops its simulated velocity for the last one set through this class.
    if (type == BodyType::Kinematic) {
        slot->body->SetLinearVelocity(slot->velocity);
        slot->body->SetAngularVelocity(slot->angularVelocity);
    }
}

void PhysicsWorld::SetSimulated(BodyId id, bool simulated) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || slot->body->IsEnabled() == simulated) {
        return;
    }
    // The overlaps are forgotten here because Step leaves out sensors on disabled bodies.
    if (!simulated) {
        for (const ColliderId collider : slot->colliders) {
            _sensorPass.Forget(collider);
        }
    }
    slot->body->SetEnabled(simulated);
}

bool PhysicsWorld::IsSimulated(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr && slot->body->IsEnabled();
}

// A dead id reads the same as a body resting at the origin; ask IsAlive to tell them apart.
b2Vec2 PhysicsWorld::Position(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->body->GetPosition() : b2Vec2(0.0f, 0.0f);
}

float PhysicsWorld::Angle(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->body->GetAngle() : 0.0f;
}

// One non-finite number rejects the whole pose, so a body is never left with a new position and an
// old angle.
void PhysicsWorld::SetPose(BodyId id, b2Vec2 position, float angle) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || !ShapeGeometry::IsFinite(position) || !std::isfinite(angle)) {
        return;
    }
    slot->hasTarget = false;
    slot->body->SetTransform(position, angle);
}

void PhysicsWorld::MoveTo(BodyId id, b2Vec2 position, float angle) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || !ShapeGeometry::IsFinite(position) || !std::isfinite(angle)) {
        return;
    }
    if (slot->type == BodyType::Dynamic) {
        SetPose(id, position, angle);
        return;
    }
    if (!slot->hasTarget) {
        _targets.push_back(id);
    }
    slot->hasTarget = true;
    // A later call before the step overwrites the earlier pose, so only the last one is driven to.
    slot->targetPosition = position;
    slot->targetAngle = angle;
}

b2Vec2 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
}

void PhysicsWorld::SetLinearVelocity(BodyId id, b2Vec2 velocity) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || slot->type == BodyType::Static || !ShapeGeometry::IsFinite(velocity)) {
        return;
    }
    // The slot keeps its own copy because driving to a target overwrites the Box2D velocity for
    // one step; Step then puts this one back. The check above uses the slot's type, so a static
    // body that has been driven still refuses a velocity.
    slot->velocity = velocity;
    slot->body->SetLinearVelocity(velocity);
}

float PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->body->GetAngularVelocity() : 0.0f;
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float radiansPerSecond) {
    BodySlot* slot = Find(id);
    if (slot == nullptr || slot->type == BodyType::Static || !std::isfinite(radiansPerSecond)) {
        return;
    }
    slot->angularVelocity = radiansPerSecond;
    slot->body->SetAngularVelocity(radiansPerSecond);
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
    if (BodySlot* slot = Find(id); slot != nullptr && std::isfinite(scale)) {
        slot->body->SetGravityScale(scale);
    }
}

void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
    if (BodySlot* slot = Find(id)) {
        slot->body->SetFixedRotation(fixed);
    }
}

void* PhysicsWorld::UserData(BodyId id) const {
    const BodySlot* slot = Find(id);
    return slot != nullptr ? slot->userData : nullptr;
}

ColliderId PhysicsWorld::CreateCollider(BodyId body, const ColliderDef& def) {
    BodySlot* bodySlot = Find(body);
    if (bodySlot == nullptr) {
        Log::Error("Collider not created: its body no longer exists");
        return {};
    }
    std::uint32_t index;
    if (_freeColliders.empty()) {
        index = static_cast<std::uint32_t>(_colliders.size());
        _colliders.emplace_back();
    } else {
        index = _freeColliders.back();
        _freeColliders.pop_back();
    }
    ColliderSlot& slot = _colliders[index];
    const ColliderId id{index, slot.generation};
    slot.alive = true;
    slot.body = body;
    slot.def = def;
    // A bad layer falls back to 0 so that the collider still exists, while SetLayer ignores a bad
    // layer and keeps the current one.
    if (!LayerTable::IsValid(def.layer)) {
        Log::Error("Collider layer " + std::to_string(def.layer) + " is outside 0..31; using layer 0");
        slot.def.layer = 0;
    }
    bodySlot->colliders.push_back(id);
    // _sensors stays sorted by id, so the sensor pass gets its fixtures in an order that does not
    // depend on when each became a trigger. With {1, 1} and {5, 1} listed, {2, 1} goes between
    // them.
    if (def.isSensor) {
        _sensors.insert(std::upper_bound(_sensors.begin(), _sensors.end(), id), id);
    }
    Rebuild(id, slot);
    return id;
}

void PhysicsWorld::Rebuild(ColliderId id, ColliderSlot& slot) {
    // The old fixture must go first, because CreateFixture does nothing while the slot has one.
    DestroyFixture(id, slot);
    std::string error;
    slot.shapeValid = ShapeGeometry::Build(slot.def.shape, slot.built, error);
    if (!slot.shapeValid) {
        Log::Error("Collider shape skipped: " + error);
        return;
    }
    // The built outline stays in the slot even when disabled, so SetColliderEnabled can make the
    // fixture later without building it again.
    if (slot.def.enabled) {
        CreateFixture(id, slot);
    }
}

void PhysicsWorld::CreateFixture(ColliderId id, ColliderSlot& slot) {
    BodySlot* body = Find(slot.body);
    if (body == nullptr || slot.fixture != nullptr || !slot.shapeValid) {
        return;
    }
    b2FixtureDef def;
    // Box2D clones the shape, so the slot may rebuild its outline or move in memory while the
    // fixture lives.
    def.shape = &ShapeGeometry::AsShape(slot.built);
    def.friction = NonNegative(slot.def.friction, 0.0f);
    def.restitution = NonNegative(slot.def.restitution, 0.0f);
    def.restitutionThreshold = NonNegative(_restitutionThreshold, 0.0f);
    def.density = NonNegative(slot.def.density, 0.0f);
    def.isSensor = slot.def.isSensor;
    // Holds the layer number itself, not a bit: layer 5 is stored as 5, not 32. Sixteen bits could
    // not give each of the 32 layers its own.
    def.filter.categoryBits = static_cast<uint16>(slot.def.layer);
    // The fixture carries the encoded id, not a slot address, which would dangle as soon as
    // _colliders grew.
    def.userData.pointer = ContactRecorder::Encode(id);
    slot.fixture = body->body->CreateFixture(&def);
}

void PhysicsWorld::DestroyFixture(ColliderId id, ColliderSlot& slot) {
    // Runs even without a fixture, so no overlap outlives a collider that is being switched off,
    // rebuilt or destroyed.
    _sensorPass.Forget(id);
    if (slot.fixture == nullptr) {
        return;
    }
    slot.fixture->GetBody()->DestroyFixture(slot.fixture);
    slot.fixture = nullptr;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderSlot* slot = Find(id);
    if (slot == nullptr) {
        return;
    }
    DestroyFixture(id, *slot);
    if (BodySlot* body = Find(slot->body)) {
        std::erase(body->colliders, id);
    }
    std::erase(_sensors, id);
    slot->alive = false;
    // From here on Find rejects the old id, which is also how DispatchEvents comes to drop
    // buffered events that name it.
    ++slot->generation;
    _freeColliders.push_back(id.index);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderSlot* slot = Find(id);
    if (slot == nullptr || slot->def.enabled == enabled) {
        return;
    }
    // The wish is stored even when the shape is invalid. CreateFixture then declines, and a later
    // SetShape with a good outline makes the fixture.
    slot->def.enabled = enabled;
    if (enabled) {
        CreateFixture(id, *slot);
    } else {
        DestroyFixture(id, *slot);
    }
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const ColliderSlot* slot = Find(id);
    return slot != nullptr && slot->def.enabled;
}

void PhysicsWorld::SetShape(ColliderId id, const ShapeDef& shape) {
    if (ColliderSlot* slot = Find(id)) {
        slot->def.shape = shape;
        // A new outline is not a disable: overlaps carry over and the next pass sees the change.
        if (slot->fixture != nullptr) {
            // Done by hand because DestroyFixture would also forget the overlaps.
            slot->fixture->GetBody()->DestroyFixture(slot->fixture);
            slot->fixture = nullptr;
        }
        std::string error;
        const bool wasValid = slot->shapeValid;
        slot->shapeValid = ShapeGeometry::Build(slot->def.shape, slot->built, error);
        if (!slot->shapeValid) {
            // Once per breakage: an outline scaled through zero would otherwise log every step.
            if (wasValid) {
                Log::Error("Collider shape skipped: " + error);
            }
            _sensorPass.Forget(id);
        } else if (slot->def.enabled) {
            CreateFixture(id, *slot);
        }
    }
}

void PhysicsWorld::SetSensor(ColliderId id, bool sensor) {
    ColliderSlot* slot = Find(id);
    if (slot == nullptr || slot->def.isSensor == sensor) {
        return;
    }
    slot->def.isSensor = sensor;
    // Forgotten in both directions: a new trigger starts with no overlaps, and a former one leaves
    // none behind.
    _sensorPass.Forget(id);
    if (sensor) {
        _sensors.insert(std::upper_bound(_sensors.begin(), _sensors.end(), id), id);
    } else {
        std::erase(_sensors, id);
    }
    if (slot->fixture != nullptr) {
        slot->fixture->SetSensor(sensor);
        slot->fixture->Refilter();
    }
}

bool PhysicsWorld::IsSensor(ColliderId id) const {
    const ColliderSlot* slot = Find(id);
    return slot != nullptr && slot->def.isSensor;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderSlot* slot = Find(id);
    if (slot == nullptr || !LayerTable::IsValid(layer) || slot->def.layer == layer) {
        return;
    }
    slot->def.layer = layer;
    if (slot->fixture != nullptr) {
        b2Filter filter = slot->fixture->GetFilterData();
        filter.categoryBits = static_cast<uint16>(layer);
        // SetFilterData refilters by itself, so existing contacts are judged again under the new
        // layer.
        slot->fixture->SetFilterData(filter);
    }
}

int PhysicsWorld::Layer(ColliderId id) const {
    const ColliderSlot* slot = Find(id);
    return slot != nullptr ? slot->def.layer : 0;
}

void PhysicsWorld::SetFriction(ColliderId id, float friction) {
    if (ColliderSlot* slot = Find(id)) {
        // The slot keeps the raw value, and it is cleaned wherever it reaches Box2D. Contacts that
        // already exist keep the friction they were made with.
        slot->def.friction = friction;
        if (slot->fixture != nullptr) {
            slot->fixture->SetFriction(NonNegative(friction, 0.0f));
        }
    }
}

void PhysicsWorld::SetRestitution(ColliderId id, float restitution) {
    if (ColliderSlot* slot = Find(id)) {
        slot->def.restitution = restitution;
        if (slot->fixture != nullptr) {
            slot->fixture->SetRestitution(NonNegative(restitution, 0.0f));
        }
    }
}

void PhysicsWorld::SetDensity(ColliderId id, float density) {
    ColliderSlot* slot = Find(id);
    if (slot == nullptr || !std::isfinite(density) || density < 0.0f) {
        return;
    }
    slot->def.density = density;
    if (slot->fixture != nullptr) {
        slot->fixture->SetDensity(density);
        // Box2D does not update the mass when a density changes; without this call the body would
        // keep its old mass and inertia.
        slot->fixture->GetBody()->ResetMassData();
    }
}

BodyId PhysicsWorld::BodyOf(ColliderId id) const {
    const ColliderSlot* slot = Find(id);
    return slot != nullptr ? slot->body : BodyId{};
}

void PhysicsWorld::Promote(BodySlot& slot) {
    // Changing the type makes Box2D drop the body's contacts and find them again, so pairs already
    // touching would be reported as new. The list must be read before SetType empties it. Pairs
    // that are merely close are not suppressed, since their first touch is real news. slot.type is
    // left as Static.
    for (b2ContactEdge* edge = slot.body->GetContactList(); edge != nullptr; edge = edge->next) {
        if (edge->contact->IsTouching()) {
            _recorder.SuppressBegin(ContactRecorder::Decode(*edge->contact->GetFixtureA()),
                                    ContactRecorder::Decode(*edge->contact->GetFixtureB()),
                                    PromotionSuppressSteps);
        }
    }
    slot.body->SetType(b2_kinematicBody);
}

void PhysicsWorld::ApplyTargets(float dt) {
    for (const BodyId id : _targets) {
        BodySlot& slot = _bodies[id.index];
        b2Body& body = *slot.body;
        // Takes the shorter way round: from 170 to -170 degrees the plain difference is -340, and
        // the remainder makes it +20. Without it a small turn across the half circle would count
        // as too large and jump.
        const float turn = std::remainder(slot.targetAngle - body.GetAngle(), 2.0f * b2_pi);
        // A disabled body is not moved by the step, so velocity could not bring it to its target.
        if (!body.IsEnabled() || b2Distance(slot.targetPosition, body.GetPosition()) > MaxDriveDistance ||
            std::fabs(turn) > MaxDriveTurn) {
            body.SetTransform(slot.targetPosition, slot.targetAngle);
            continue;
        }
        // Static bodies that move become kinematic for good: Box2D cannot give velocity to static ones.
        if (body.GetType() == b2_staticBody) {
            Promote(slot);
        }
        // The speed that covers the gap in exactly one step: 0.1 units with a dt of 0.02 gives 5
        // units per second.
        body.SetLinearVelocity((1.0f / dt) * (slot.targetPosition - body.GetPosition()));
        body.SetAngularVelocity(turn / dt);
    }
}

void PhysicsWorld::Step(float dt) {
    if (_stepping || _dispatching) {
        Log::Error("Physics step skipped: called from inside a step or an event handler");
        return;
    }
    // ApplyTargets divides by dt, so zero must not get through.
    if (!std::isfinite(dt) || dt <= 0.0f) {
        Log::Error("Physics step skipped: the time step must be above 0");
        return;
    }
    _stepping = true;
    ApplyTargets(dt);
    // Events of earlier steps may still await dispatch. Sorting starts after them, so steps stay
    // in the order they ran.
    const std::size_t earlier = _recorder.Events().size();
    _world.Step(dt, VelocityIterations, PositionIterations);
    // Pair order, not Box2D's internal order, so that who hears first follows from the ids.
    std::stable_sort(
        _recorder.Events().begin() + static_cast<std::ptrdiff_t>(earlier), _recorder.Events().end(),
        [](const PhysicsEvent& l, const PhysicsEvent& r) { return l.a < r.a || (l.a == r.a && l.b < r.b); });
    // Without this a driven body would coast on past its target in the next step. It has to come
    // after the Box2D step, which needs the driving velocity.
    for (const BodyId id : _targets) {
        BodySlot& slot = _bodies[id.index];
        slot.hasTarget = false;
        slot.body->SetLinearVelocity(slot.velocity);
        slot.body->SetAngularVelocity(slot.angularVelocity);
    }
    _targets.clear();
    _recorder.EndStep();

    _sensorFixtures.clear();
    // Runs after the solve, so triggers are judged where the bodies ended up. Its events are added
    // after the sort above and so follow this step's contacts. The ids need no check because
    // DestroyCollider removes them from _sensors.
    for (const ColliderId id : _sensors) {
        const ColliderSlot& slot = _colliders[id.index];
        if (slot.fixture != nullptr && slot.fixture->GetBody()->IsEnabled()) {
            _sensorFixtures.push_back(slot.fixture);
        }
    }
    _sensorPass.Run(_world, _sensorFixtures, _recorder.Events());
    _stepping = false;
}

void PhysicsWorld::DispatchEvents(const std::function<void(const PhysicsEvent&)>& handler) {
    if (_dispatching) {
        return;
    }
    std::vector<PhysicsEvent> events;
    // Takes the whole buffer, so the loop walks a list that nothing a handler does to the world
    // can change.
    events.swap(_recorder.Events());
    _dispatching = true;
    // Clears the flag even when a handler throws; if it stayed set, every later Step and dispatch
    // would be refused.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_dispatching};
    for (const PhysicsEvent& event : events) {
        // Checked just before each delivery, not once up front, because an earlier handler may
        // have destroyed either collider.
        if (IsAlive(event.a) && IsAlive(event.b)) {
            handler(event);
        }
    }
}

}  // namespace engine
