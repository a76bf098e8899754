#pragma once

#include <memory>

#include "engine/sprite/Texture.h"

namespace engine {

// A texture a camera draws into, shown by a raw image. Headless nothing is drawn into it: it
// keeps its size and state so the screens that make, show and release one behave as on a device.
class RenderTexture final {
public:
    enum class Format { ARGB32 };

    RenderTexture(int width, int height, int depthBits, Format format = Format::ARGB32);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int DepthBits() const { return _depthBits; }
    Format GetFormat() const { return _format; }

    // False (and nothing made) for a size below one pixel.
    bool Create();
    bool IsCreated() const { return _created; }
    void DiscardContents() {}
    void Release() { _created = false; }
    // What a raw image shows.
    std::shared_ptr<const Texture> AsTexture() const { return _texture; }

private:
    int _width;
    int _height;
    int _depthBits;
    Format _format;
    bool _created = false;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
