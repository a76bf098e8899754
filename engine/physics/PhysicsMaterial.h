#pragma once

namespace engine {

// Surface response of a collider. Touching pairs use the larger bounciness and the geometric
// mean of the frictions, so one frictionless side makes the contact frictionless.
struct PhysicsMaterial final {
    float friction = 0.2f;
    float bounciness = 0.0f;
};

}  // namespace engine
