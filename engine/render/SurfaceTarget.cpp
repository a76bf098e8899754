/*
 * Pairs a 32-bit surface with a software renderer that draws straight into its memory, so saving
 * and reading pixels need no copy back. If either creation fails, the renderer stays null and
 * Valid() reports false.
 */
#include "engine/render/SurfaceTarget.h"

#include <SDL2/SDL_image.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

SurfaceTarget::SurfaceTarget(int width, int height) : _width(width), _height(height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) {
        Log::Error(std::string("Cannot create an offscreen surface: ") + SDL_GetError());
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SurfaceTarget::~SurfaceTarget() {
    if (_renderer != nullptr) {
        // The renderer goes first because it still refers to the surface.
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

bool SurfaceTarget::SavePng(const std::filesystem::path& file) const {
    if (_surface == nullptr) {
        return false;
    }
    if (IMG_SavePNG(_surface, file.c_str()) != 0) {
        Log::Error("Cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Rows count from the top here. Outside the surface the result is transparent black.
SDL_Color SurfaceTarget::PixelAt(int x, int y) const {
    SDL_Color color{0, 0, 0, 0};
    if (_surface == nullptr || x < 0 || y < 0 || x >= _width || y >= _height) {
        return color;
    }
    // Rows are pitch bytes apart, which may be more than width * 4, so the row offset must not be
    // computed from the width.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, sizeof(pixel));
    SDL_GetRGBA(pixel, _surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace engine
