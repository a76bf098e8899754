/*
 * Turns physics query results into a list of distinct bricks. Line and Box query the current
 * physics system on the brick layer and pass what they get to the matching BricksOf overload,
 * which resolves each collider through AddBrickOf. Without a physics system both return an empty
 * list.
 */
#include "game/field/BrickQuery.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/field/BrickController.h"

namespace quendle {
namespace {

void AddBrickOf(engine::Collider* collider, std::vector<BrickController*>& bricks) {
    if (collider == nullptr) {
        return;
    }
    BrickController* brick = collider->GetGameObject().GetComponentInParent<BrickController>(true);
    // A brick with several colliders in the result is added once, so a caller that damages each
    // entry hits it once. The linear search keeps the order of the query.
    if (brick != nullptr && std::find(bricks.begin(), bricks.end(), brick) == bricks.end()) {
        bricks.push_back(brick);
    }
}

}  // namespace

std::vector<BrickController*> BrickQuery::BricksOf(const std::vector<engine::Collider*>& colliders) {
    std::vector<BrickController*> bricks;
    for (engine::Collider* collider : colliders) {
        AddBrickOf(collider, bricks);
    }
    return bricks;
}

std::vector<BrickController*> BrickQuery::BricksOf(const std::vector<engine::RaycastHit>& hits) {
    std::vector<BrickController*> bricks;
    for (const engine::RaycastHit& hit : hits) {
        AddBrickOf(hit.collider, bricks);
    }
    return bricks;
}

std::vector<BrickController*> BrickQuery::Line(engine::Vector2 from, engine::Vector2 to) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    return physics != nullptr ? BricksOf(physics->LinecastAll(from, to, BrickLayerMask))
                              : std::vector<BrickController*>{};
}

std::vector<BrickController*> BrickQuery::Box(engine::Vector2 center, engine::Vector2 size) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    // The 0 is the box's angle, so the area is not rotated.
    return physics != nullptr ? BricksOf(physics->OverlapBoxAll(center, size, 0.0f, BrickLayerMask))
                              : std::vector<BrickController*>{};
}

}  // namespace quendle
