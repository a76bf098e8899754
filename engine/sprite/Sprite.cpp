/*
 * Builds immutable sprites over a shared texture and derives their sizes from it: FromAsset makes
 * the texture and passes it to Create, which names the sprite after it.
 */
#include "engine/sprite/Sprite.h"

#include <filesystem>

namespace engine {

// A scale that is zero, negative or NaN becomes 100, so WorldSize never divides by zero.
Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot,
                                             float pixelsPerUnit) {
    // The name is copied out first because the texture pointer is moved away on the next line.
    std::string name = texture != nullptr ? texture->name : std::string();
    return std::make_shared<const Sprite>(std::move(name), std::move(texture), pivot, pixelsPerUnit);
}

std::shared_ptr<const Sprite> Sprite::FromAsset(const std::string& assetPath, int width, int height,
                                                float pixelsPerUnit) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::filesystem::path(assetPath).stem().string();
    texture->assetPath = assetPath;
    texture->width = width;
    texture->height = height;
    return Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
}

Vector2 Sprite::PixelSize() const {
    if (_texture == nullptr) {
        return Vector2::Zero();
    }
    return {static_cast<float>(_texture->width), static_cast<float>(_texture->height)};
}

// A 200 by 100 texture at 50 pixels per unit measures 4 by 2; without a texture the size is zero.
Vector2 Sprite::WorldSize() const {
    return PixelSize() / _pixelsPerUnit;
}

}  // namespace engine
