#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/PhysicsListener.h"
#include "game/board/BlockType.h"
#include "game/board/BoardCell.h"

namespace engine {
class Collider;
class GameObject;
class RigidBody;
}  // namespace engine

namespace quendle {

// The common part of every block on the board: its kind, its body object (which carries the
// collider and the kinematic body), the cells it covers, and the field's flags. A block's
// colliders sit on its body object; BrickCollisionWrapper hands their physics calls to the
// block through the PhysicsListener operations.
class BlockController : public engine::Component, public engine::PhysicsListener {
public:
    ::quendle::BlockType BlockType = ::quendle::BlockType::Brick;
    engine::ObjectRef<engine::GameObject> BlockTransform;
    // Extra columns and rows covered right of and above the anchor cell.
    BoardCell SettleTilesOffset;

    bool IsDestroyed() const { return _isDestroyed; }
    void SetDestroyStatus(bool destroyed) { _isDestroyed = destroyed; }
    bool IsObstructed() const { return _isObstructed; }
    void SetObstructed(bool obstructed) { _isObstructed = obstructed; }

    bool IsColliderEnabled() const;
    void SetColliderStatus(bool enabled);
    virtual bool IsBrick() const { return false; }

    void Awake() override;

protected:
    engine::Collider* Collider() const { return _collider2D.Get(); }
    engine::RigidBody* Body() const { return _rigidbody2D.Get(); }
    // The board position: the block's place within the field it is a child of.
    float BoardY() const;

private:
    engine::ObjectRef<engine::Collider> _collider2D;
    engine::ObjectRef<engine::RigidBody> _rigidbody2D;
    bool _isDestroyed = false;
    bool _isObstructed = false;
};

}  // namespace quendle
