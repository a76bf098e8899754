/*
 * Keeps an outline in local space and hands it on, offset added, as a polygon ShapeDef;
 * ShapeChanged follows each new set of points.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/Box2DConvert.h"

namespace engine {

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

ShapeDef PolygonCollider::LocalShape() const {
    std::vector<b2Vec2> points;
    points.reserve(_points.size());
    for (const Vector2 point : _points) {
        points.push_back(ToBox2D(point + Offset()));
    }
    return ShapeDef::Polygon(std::move(points));
}

}  // namespace engine
