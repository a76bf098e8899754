/*
 * Answers Box2D's question of whether two fixtures may touch and turns each contact begin into a
 * buffered event. Events carry collider ids instead of fixture pointers, with the smaller id
 * first, so a pair has one form whichever way Box2D orders it. Suppressions use the same order and
 * are aged by EndStep.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <utility>

namespace engine {

ContactRecorder::ContactRecorder(const CollisionMatrix& matrix) : _matrix(matrix) {}

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
        return false;
    }
    return _matrix.Collides(LayerOf(*fixtureA), LayerOf(*fixtureB));
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    // A fixture turned into a sensor keeps its contacts until the refilter drops them.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        return;
    }
    ColliderId a = Decode(*contact->GetFixtureA());
    ColliderId b = Decode(*contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Vec2 normal = manifold.normal;
    // The normal points from a to b, so swapping the ids must flip it too.
    if (b < a) {
        std::swap(a, b);
        normal = -normal;
    }
    const auto suppressed = std::find_if(_suppressed.begin(), _suppressed.end(),
                                         [&](const Suppression& s) { return s.a == a && s.b == b; });
    if (suppressed != _suppressed.end()) {
        // One suppression swallows one begin; a later begin of the same pair is reported.
        _suppressed.erase(suppressed);
        return;
    }
    _events.push_back({PhysicsEventType::ContactBegin, a, b, manifold.points[0], normal});
}

void ContactRecorder::SuppressBegin(ColliderId a, ColliderId b, int steps) {
    if (b < a) {
        std::swap(a, b);
    }
    _suppressed.push_back({a, b, steps});
}

// Call once after each step: a suppression made with 2 steps is dropped at the second call if no
// begin used it up.
void ContactRecorder::EndStep() {
    for (Suppression& s : _suppressed) {
        --s.stepsLeft;
    }
    std::erase_if(_suppressed, [](const Suppression& s) { return s.stepsLeft <= 0; });
}

std::uintptr_t ContactRecorder::Encode(ColliderId id) {
    // Generation in the high half, index in the low: index 5 of generation 2 is 0x200000005, which
    // Decode splits again.
    return (static_cast<std::uintptr_t>(id.generation) << 32) | id.index;
}

ColliderId ContactRecorder::Decode(b2Fixture& fixture) {
    const std::uintptr_t value = fixture.GetUserData().pointer;
    return {static_cast<std::uint32_t>(value & 0xFFFFFFFFu), static_cast<std::uint32_t>(value >> 32)};
}

}  // namespace engine
