/*
 * Turns the overlaps of one step into enter and exit events by comparing two sorted lists of id
 * pairs. Run collects the overlaps it finds now into _found, puts them in order, reports what
 * differs from _pairs and then makes the new list the current one. Forget and IsInside work on
 * that list between runs, and both rely on it staying sorted.
 */
#include "engine/physics/SensorPass.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

namespace {

class Candidates final : public b2QueryCallback {
public:
    explicit Candidates(std::vector<b2Fixture*>& found) : _found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _found.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _found;
};

}  // namespace

SensorPass::SensorPass(const CollisionMatrix& matrix) : _matrix(matrix) {}

void SensorPass::Run(b2World& world, std::span<b2Fixture* const> sensors, std::vector<PhysicsEvent>& out) {
    _found.clear();
    std::vector<b2Fixture*> candidates;
    for (b2Fixture* sensor : sensors) {
        const ColliderId sensorId = ContactRecorder::Decode(*sensor);
        const b2Transform& sensorTransform = sensor->GetBody()->GetTransform();
        const b2DistanceProxy sensorProxy = ShapeGeometry::CoreProxy(*sensor->GetShape());
        candidates.clear();
        Candidates callback(candidates);
        // The tree stores enlarged boxes, so the candidates may include fixtures that do not touch
        // the sensor. The filters and the exact test below decide.
        world.QueryAABB(&callback, ShapeGeometry::Bounds(sensorProxy, sensorTransform));
        for (b2Fixture* other : candidates) {
            const ColliderId otherId = ContactRecorder::Decode(*other);
            // Two sensors meet once: the one with the lower id records the pair.
            if (other->GetBody() == sensor->GetBody() || (other->IsSensor() && otherId < sensorId) ||
                !_matrix.Collides(ContactRecorder::LayerOf(*sensor), ContactRecorder::LayerOf(*other))) {
                continue;
            }
            if (ShapeGeometry::Overlap(sensorProxy, sensorTransform,
                                       ShapeGeometry::CoreProxy(*other->GetShape()),
                                       other->GetBody()->GetTransform())) {
                // Smaller id first, whichever of the two is the sensor, so one pair has one
                // spelling: 7 meeting 3 is stored as (3, 7).
                _found.emplace_back(std::min(sensorId, otherId), std::max(sensorId, otherId));
            }
        }
    }
    std::sort(_found.begin(), _found.end());
    // set_difference needs sorted input and counts repeats: a pair listed twice now and once
    // before would raise a false enter.
    _found.erase(std::unique(_found.begin(), _found.end()), _found.end());

    // Exits first, then enters, each in pair order.
    std::vector<Pair> changed;
    std::set_difference(_pairs.begin(), _pairs.end(), _found.begin(), _found.end(),
                        std::back_inserter(changed));
    for (const Pair& pair : changed) {
        out.push_back({PhysicsEventType::TriggerExit, pair.first, pair.second, {0.0f, 0.0f}, {0.0f, 0.0f}});
    }
    changed.clear();
    std::set_difference(_found.begin(), _found.end(), _pairs.begin(), _pairs.end(),
                        std::back_inserter(changed));
    for (const Pair& pair : changed) {
        out.push_back({PhysicsEventType::TriggerEnter, pair.first, pair.second, {0.0f, 0.0f}, {0.0f, 0.0f}});
    }
    // The old list lands in _found and is cleared by the next Run, so both buffers keep their
    // memory.
    _pairs.swap(_found);
}

// Erasing keeps the remaining pairs in order, as IsInside and the next Run require.
void SensorPass::Forget(ColliderId collider) {
    std::erase_if(_pairs,
                  [&](const Pair& pair) { return pair.first == collider || pair.second == collider; });
}

// Answers as of the last Run, less forgotten pairs; the order of the arguments does not matter.
bool SensorPass::IsInside(ColliderId a, ColliderId b) const {
    return std::binary_search(_pairs.begin(), _pairs.end(), Pair(std::min(a, b), std::max(a, b)));
}

}  // namespace engine
