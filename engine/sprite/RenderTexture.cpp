/*
 * Fills in the shown texture's name and size at construction, while Create only sets a flag, so
 * AsTexture returns a texture even before Create.
 */
#include "engine/sprite/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, Format format)
    : _width(width),
      _height(height),
      _depthBits(depthBits),
      _format(format),
      _texture(std::make_shared<Texture>()) {
    _texture->name = "RenderTexture";
    _texture->width = width;
    _texture->height = height;
}

bool RenderTexture::Create() {
    _created = _width > 0 && _height > 0;
    return _created;
}

}  // namespace engine
