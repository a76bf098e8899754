#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/PhysicsListener.h"

namespace quendle {

class BlockController;

// Sits on a block's body object and hands every contact begin, trigger enter and trigger exit
// that the body hears to the block among its parents, so a block whose colliders sit on a
// child object reacts as if they were its own.
class BrickCollisionWrapper final : public engine::Component, public engine::PhysicsListener {
public:
    void Start() override;
    void OnContactBegin(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    BlockController* Block();

    engine::ObjectRef<BlockController> _brickController;
};

}  // namespace quendle
