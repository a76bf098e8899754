/*
 * Supplies the box outline, unscaled, and has the placed shape rebuilt when its size changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Box2DConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

ShapeDef BoxCollider::LocalShape() const {
    return ShapeDef::Box(ToBox2D(_size), ToBox2D(Offset()));
}

}  // namespace engine
