#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/Poolable.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace quendle {

class BrickController;

// A pooled beam between two end points. Taken from the pool it is armed; at the animation frame
// where it shows it fires once along its line on the brick layer and strikes every brick it
// finds, then it returns itself to the pool 0.2 s of game time after it was started. What a
// strike does, and whether the beam starts by itself, is the kind's.
class BeamEffect : public engine::Component, public engine::Poolable {
public:
    static constexpr float LifeSeconds = 0.2f;

    engine::ObjectRef<engine::Animator> Animator;
    engine::ObjectRef<engine::GameObject> RaycastStartPos;
    engine::ObjectRef<engine::GameObject> RaycastEndPos;

    void Awake() override;
    void OnSpawned() override;

    void PlayLaserAnimation();
    void OnAnimationVisualAppear();
    void CollideWithAppropriateBricks();
    bool IsArmed() const { return _shouldRaycast; }

protected:
    virtual void Strike(BrickController& brick) = 0;
    // Whether the beam plays as soon as it is taken from the pool.
    virtual bool StartsWhenSpawned() const = 0;
    // After the life, just before the beam goes back to the pool.
    virtual void OnLifeEnded() {}

private:
    engine::Routine ReturnAfterLife();

    bool _shouldRaycast = false;
};

}  // namespace quendle
