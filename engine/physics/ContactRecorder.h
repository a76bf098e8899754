#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Box2D's contact filter and listener during a step. It decides pairs from the collision matrix
// (sensors never make Box2D contacts: the sensor pass owns them) and only records contact
// begins; nothing outside the world runs while Box2D is stepping.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(const CollisionMatrix& matrix);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;

    std::vector<PhysicsEvent>& Events() { return _events; }

    // Box2D recreates a body's contacts when its type changes; a pair that was touching before
    // must not report a fresh begin for it during the next `steps` steps.
    void SuppressBegin(ColliderId a, ColliderId b, int steps);
    void EndStep();

    // A fixture's user data holds its collider id; its filter's category holds its layer number.
    static std::uintptr_t Encode(ColliderId id);
    static ColliderId Decode(b2Fixture& fixture);
    static int LayerOf(const b2Fixture& fixture) { return fixture.GetFilterData().categoryBits; }

private:
    struct Suppression {
        ColliderId a;
        ColliderId b;
        int stepsLeft;
    };

    const CollisionMatrix& _matrix;
    std::vector<PhysicsEvent> _events;
    std::vector<Suppression> _suppressed;
};

}  // namespace engine
