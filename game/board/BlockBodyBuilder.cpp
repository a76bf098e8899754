/*
 * Builds the physics child of a block from its template. The child takes the layer and tag first,
 * then a kinematic rigid body, then the collider that the template's shape name selects, with
 * offset and trigger flag set last because they apply to any shape.
 */
#include "game/board/BlockBodyBuilder.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"

namespace quendle {
namespace {

// Returns null for a shape name other than these three; Build then leaves the body with a rigid
// body and no collider.
engine::Collider* AddCollider(engine::GameObject& body, const BlockColliderData& data) {
    if (data.shape == "Box") {
        return &body.AddComponent<engine::BoxCollider>(data.size.ToVector());
    }
    if (data.shape == "Circle") {
        return &body.AddComponent<engine::CircleCollider>(data.radius);
    }
    if (data.shape == "Polygon") {
        std::vector<engine::Vector2> points;
        for (const BlockPoint& point : data.points) {
            points.push_back(point.ToVector());
        }
        return &body.AddComponent<engine::PolygonCollider>(std::move(points));
    }
    return nullptr;
}

}  // namespace

engine::GameObject& BlockBodyBuilder::Build(engine::GameObject& root, const BlockTemplate& block) {
    engine::GameObject& body = root.GetWorld().CreateObject(BodyName, &root);
    body.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    body.SetLayer(block.layer);
    if (!block.tag.empty()) {
        body.SetTag(block.tag);
    }
    // A block without a collider still gets its child, layer and tag, but no rigid body.
    if (block.collider.shape == "None") {
        return body;
    }
    body.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    if (engine::Collider* collider = AddCollider(body, block.collider)) {
        collider->SetOffset(block.collider.offset.ToVector());
        collider->SetTrigger(block.collider.trigger);
    }
    return body;
}

}  // namespace quendle
