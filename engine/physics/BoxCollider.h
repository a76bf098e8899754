#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in its object's frame, centred on the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector2 size = {1.0f, 1.0f}) : _size(size) {}

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

protected:
    ShapeDef LocalShape() const override;

private:
    Vector2 _size;
};

}  // namespace engine
