#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A convex outline of at most 8 corners, shifted by the offset; concave points make their hull.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vector2> points = {}) : _points(std::move(points)) {}

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    ShapeDef LocalShape() const override;

private:
    std::vector<Vector2> _points;
};

}  // namespace engine
