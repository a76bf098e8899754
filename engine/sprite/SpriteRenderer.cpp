/*
 * Settles which size applies: once SetSize is called it wins over any sprite for good, and a
 * sprite of zero pixels falls back to _size.
 */
#include "engine/sprite/SpriteRenderer.h"

#include "engine/sprite/Sprite.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
}

Vector2 SpriteRenderer::Size() const {
    if (_sizeSet || _sprite == nullptr || _sprite->PixelSize() == Vector2::Zero()) {
        return _size;
    }
    return _sprite->WorldSize();
}

void SpriteRenderer::SetSize(Vector2 size) {
    _size = size;
    _sizeSet = true;
}

}  // namespace engine
