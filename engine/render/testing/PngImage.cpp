/*
 * Loads an image file into a 32-bit RGBA surface, four bytes a pixel whatever the file's own
 * format, and leaves the surface null when loading or converting fails.
 */
#include "engine/render/testing/PngImage.h"

#include <SDL2/SDL_image.h>

namespace engine {

PngImage::PngImage(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

PngImage::~PngImage() {
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

SDL_Color PngImage::At(float x, float y) const {
    const int column = static_cast<int>(x);
    // Surface rows run from the top: with height 10, y = 2.7 reads row 10 - 1 - 2 = 7.
    const int row = _surface->h - 1 - static_cast<int>(y);
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, static_cast<const Uint8*>(_surface->pixels) + row * _surface->pitch + column * 4, 4);
    SDL_Color color{};
    SDL_GetRGBA(pixel, _surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace engine
