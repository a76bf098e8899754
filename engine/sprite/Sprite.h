#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/sprite/Texture.h"

namespace engine {

// A rectangle of a texture with a pivot and a pixels-per-unit scale. Sprites are shared and
// immutable once made; components hold them by shared pointer.
class Sprite final {
public:
    // The whole texture; pivot (0.5, 0.5) and 100 pixels per unit unless told otherwise.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture,
                                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A named sprite of a file under assets/ whose pixel size is known.
    static std::shared_ptr<const Sprite> FromAsset(const std::string& assetPath, int width, int height,
                                                   float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Pixel size of the sprite, and its size in world units (pixels / pixels per unit).
    Vector2 PixelSize() const;
    Vector2 WorldSize() const;

    Sprite(std::string name, std::shared_ptr<const Texture> texture, Vector2 pivot, float pixelsPerUnit);

private:
    std::string _name;
    std::shared_ptr<const Texture> _texture;
    Vector2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace engine
