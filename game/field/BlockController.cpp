/*
 * Gives blocks guarded access to the collider and rigid body on their body object.
 */
#include "game/field/BlockController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace quendle {

void BlockController::Awake() {
    // Looked up only here, so BlockTransform must be set before Awake runs. Otherwise both
    // references stay empty, the collider reads as disabled and SetColliderStatus does nothing.
    if (BlockTransform) {
        _collider2D = BlockTransform->GetComponent<engine::Collider>();
        _rigidbody2D = BlockTransform->GetComponent<engine::RigidBody>();
    }
}

bool BlockController::IsColliderEnabled() const {
    const engine::Collider* collider = _collider2D.Get();
    return collider != nullptr && collider->IsEnabled();
}

void BlockController::SetColliderStatus(bool enabled) {
    if (engine::Collider* collider = _collider2D.Get()) {
        collider->SetEnabled(enabled);
    }
}

float BlockController::BoardY() const {
    return GetTransform().LocalPosition().y;
}

}  // namespace quendle
