#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle centred on the offset; a non-uniform scale takes the larger axis.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    ShapeDef LocalShape() const override;

private:
    float _radius;
};

}  // namespace engine
