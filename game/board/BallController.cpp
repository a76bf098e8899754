#include "game/board/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/random/Random.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

void BallController::Start() {
    Body();
    _collider2D = GetComponent<engine::Collider>();
}

engine::RigidBody* BallController::Body() {
    if (!_rigidbody2D) {
        _rigidbody2D = GetComponent<engine::RigidBody>();
    }
    return _rigidbody2D.Get();
}

void BallController::FixedUpdate() {
    if (StuckCheck()) {
        RandomDirection();
    }
}

bool BallController::StuckCheck() {
    if (!_isMoving || engine::Time::GameTime() - _lastStuckCheckTime <= StuckCheckInterval) {
        return false;
    }
    _lastStuckCheckTime = engine::Time::GameTime();
    engine::RigidBody* body = Body();
    const float speed = body != nullptr ? body->Velocity().Magnitude() : 0.0f;
    if (!_stackFlag) {
        _stackFlag = speed < StuckSpeed;
        return false;
    }
    if (speed >= StuckSpeed) {
        return false;
    }
    _stackFlag = false;
    engine::Log::Error("Ball Stuck");
    return true;
}

void BallController::RandomDirection() {
    engine::RigidBody* body = Body();
    if (body == nullptr) {
        return;
    }
    const engine::Vector2 turned{engine::Random::Range(-VelocityConstant, VelocityConstant),
                                 body->Velocity().y};
    body->SetVelocity(turned.Normalized() * VelocityConstant);
}

engine::Vector2 BallController::FixedVelocity(engine::Vector2 velocity, float x, float speed) {
    if (velocity.y > -FlatLimit && velocity.y < FlatLimit) {
        velocity = {FlatSpeedX * SignOf(velocity.x), FlatLimit * SignOf(velocity.y)};
    }
    if (velocity.x > -SteepLimit && velocity.x < SteepLimit) {
        velocity.x = x > 0.0f ? -SteepLimit : SteepLimit;
    }
    return velocity.Normalized() * speed;
}

void BallController::OnContactBegin(const engine::Collision& collision) {
    if (!_isMoving) {
        return;
    }
    if (collision.Tag() == "Bottom") {
        BottomCollided();
    }
    if (!_isMoving) {
        return;
    }
    engine::RigidBody* body = Body();
    if (body != nullptr) {
        body->SetVelocity(FixedVelocity(body->Velocity(), GetTransform().Position().x, VelocityConstant));
    }
}

void BallController::OnTriggerEnter(engine::Collider& other) {
    // A resting ball is not sent off: it would fly with no launch to return from.
    if (_isMoving && other.GetGameObject().CompareTag("RandomBooster")) {
        RandomDirection();
    }
}

void BallController::StartMovement(engine::Vector2 direction) {
    _isMoving = true;
    if (engine::RigidBody* body = Body()) {
        body->SetVelocity(direction.Normalized() * VelocityConstant);
    }
}

void BallController::BottomCollided() {
    if (!_isMoving) {
        return;
    }
    _isMoving = false;
    _stackFlag = false;
    _lastStuckCheckTime = engine::Time::GameTime();
    const engine::Vector2 at{GetTransform().Position().x, BottomY};
    if (engine::RigidBody* body = Body()) {
        body->SetVelocity(engine::Vector2::Zero());
        body->SetPosition(at);
    } else {
        GetTransform().SetPosition(at);
    }
    velto::VeltoActionExtension::SafeInvoke(OnBallReturned, *this);
}

void BallController::SetRendererEnabled(bool enabled) {
    if (SpriteRenderer) {
        SpriteRenderer->SetEnabled(enabled);
    }
}

void BallController::SetSimulated(bool simulated) {
    if (engine::RigidBody* body = Body()) {
        body->SetSimulated(simulated);
    }
}

bool BallController::IsSimulated() const {
    const engine::RigidBody* body = _rigidbody2D ? _rigidbody2D.Get() : GetComponent<engine::RigidBody>();
    return body != nullptr && body->IsSimulated();
}

}  // namespace quendle
