#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

// The body of its object and of the colliders at or below it (down to the next RigidBody).
// Velocities are board units (and degrees) per second of game time. A dynamic body moves its
// transform; moving the transform of any body moves the body with it (dynamic bodies jump,
// kinematic and static ones are driven so that what they push is pushed). Out of the
// simulation (or with its object inactive) it neither touches nor is found, and follows its
// transform.
class RigidBody final : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : _type(type) {}
    ~RigidBody() override;

    BodyType GetBodyType() const { return _type; }
    void SetBodyType(BodyType type);
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Where the body is; its transform agrees after every step.
    Vector2 Position() const;
    float Rotation() const;
    // Jumps at once, transform included.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    // Arrives by the end of the next step, moving on the way (dynamic bodies jump then).
    void MovePosition(Vector2 position) { _movePosition = position; }
    void MoveRotation(float degrees) { _moveAngle = degrees; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsSystem;

    void ApplySimulated(bool live);
    void Release();

    PhysicsSystem* _system = nullptr;
    BodyLink _link;
    BodyType _type;
    bool _simulated = true;
    bool _live = false;
    bool _offForDestruction = false;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    float _gravityScale = 1.0f;
    bool _freezeRotation = false;
    std::optional<Vector2> _movePosition;
    std::optional<float> _moveAngle;
};

}  // namespace engine
