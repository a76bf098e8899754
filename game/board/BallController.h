#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace quendle {

// One ball of the volley: a dynamic body flying at a constant speed. After every contact it is
// kept from flying almost flat or almost vertical and brought back to its speed; it frees
// itself when it stalls, turns at random in a booster's area, and stops on the bottom line,
// where it reports its return.
class BallController final : public engine::Component, public engine::PhysicsListener {
public:
    static constexpr float BottomY = -4.458f;
    static constexpr double StuckCheckInterval = 0.2;
    static constexpr float StuckSpeed = 0.1f;
    // A vertical speed strictly inside +-FlatLimit is too flat; it becomes (+-FlatSpeedX, +-FlatLimit),
    // a speed of 13 about 6.2 degrees off the horizontal.
    static constexpr float FlatLimit = 1.4f;
    static constexpr float FlatSpeedX = 12.924f;
    // A horizontal speed strictly inside +-SteepLimit is too steep; it becomes +-SteepLimit.
    static constexpr float SteepLimit = 0.15f;

    // Raised once per launch, when the ball reaches the bottom line.
    engine::Event<BallController&> OnBallReturned;
    // Damage per hit: 1 for a small ball, 100 for a big one.
    int BallPower = 1;
    // The ball's sprite (scene data).
    engine::ObjectRef<engine::SpriteRenderer> SpriteRenderer;
    // Speed in board units per second.
    float VelocityConstant = 13.0f;

    bool IsMoving() const { return _isMoving; }

    void Start() override;
    void FixedUpdate() override;
    void OnContactBegin(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartMovement(engine::Vector2 direction);
    // Stops the ball on the bottom line and reports its return; nothing while it rests.
    void BottomCollided();
    void SetRendererEnabled(bool enabled);
    void SetSimulated(bool simulated);
    bool IsSimulated() const;

    // The flat-flight, steep-flight and speed fixes, in that order, for a ball at board x `x`.
    static engine::Vector2 FixedVelocity(engine::Vector2 velocity, float x, float speed);

private:
    engine::RigidBody* Body();
    // True when the ball was found slow at two stall checks (not necessarily in a row).
    bool StuckCheck();
    // A random horizontal speed within +-VelocityConstant, the vertical one kept, at full speed.
    void RandomDirection();

    engine::ObjectRef<engine::RigidBody> _rigidbody2D;
    engine::ObjectRef<engine::Collider> _collider2D;
    double _lastStuckCheckTime = 0.0;
    bool _stackFlag = false;
    bool _isMoving = false;
};

}  // namespace quendle
