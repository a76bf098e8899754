#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

namespace engine {

// An offscreen RGBA surface with SDL's software renderer on it: frames drawn here need no
// display, so screenshots work on a headless machine.
class SurfaceTarget final {
public:
    SurfaceTarget(int width, int height);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    bool Valid() const { return _renderer != nullptr; }
    SDL_Renderer* Renderer() const { return _renderer; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Writes the surface as PNG; false (and the reason logged) when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    SDL_Color PixelAt(int x, int y) const;

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine
