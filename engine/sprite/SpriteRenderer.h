#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Color.h"

namespace engine {

class Sprite;

// Draws a sprite, or a plain shape where no sprite image exists, centred on the object's
// position in world units, in sorting order (higher on top; creation order among equals).
// Headless code reads and sets everything here; only the renderer draws it.
class SpriteRenderer final : public Component {
public:
    enum class Shape { Square, Circle };
    enum class DrawMode { Simple, Sliced };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    DrawMode GetDrawMode() const { return _drawMode; }
    void SetDrawMode(DrawMode mode) { _drawMode = mode; }
    // World size before the object's scale: the sprite's size, or what was set (sliced sprites
    // and shapes; a shape defaults to one unit).
    Vector2 Size() const;
    void SetSize(Vector2 size);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Shape _shape = Shape::Square;
    DrawMode _drawMode = DrawMode::Simple;
    Vector2 _size{1.0f, 1.0f};
    bool _sizeSet = false;
    int _sortingOrder = 0;
};

}  // namespace engine
