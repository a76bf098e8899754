/*
 * Supplies the circle outline, unscaled, and has the placed shape rebuilt when its radius changes.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/Box2DConvert.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ShapeDef CircleCollider::LocalShape() const {
    return ShapeDef::Circle(_radius, ToBox2D(Offset()));
}

}  // namespace engine
