#pragma once

#include <SDL2/SDL.h>

#include <array>

namespace engine {

// Filled shapes and textured quads on one SDL renderer, all through SDL_RenderGeometry so that
// rotated and scaled quads (and per-character text quads) draw the same way on the software
// renderer and on a window. Points are in target pixels, y down.
class Painter final {
public:
    using Quad = std::array<SDL_FPoint, 4>;  // bottom-left, top-left, top-right, bottom-right

    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

    void Clear(SDL_Color color);
    void FillQuad(const Quad& quad, SDL_Color color);
    void FillRect(float x, float y, float width, float height, SDL_Color color);
    // An ellipse inscribed in the quad (a circle for a square quad), as a triangle fan.
    void FillEllipse(const Quad& quad, SDL_Color color);
    // The part of the texture between uvMin and uvMax (0..1, v down) stretched onto the quad.
    void DrawTexture(SDL_Texture* texture, const Quad& quad, SDL_FPoint uvMin, SDL_FPoint uvMax,
                     SDL_Color tint);
    // A pie slice of the quad from the top, clockwise, covering `fraction` of the full turn.
    void FillRadial(const Quad& quad, float fraction, SDL_Color color, SDL_Texture* texture = nullptr);

    SDL_Renderer* Renderer() const { return _renderer; }

private:
    SDL_Renderer* _renderer;
};

}  // namespace engine
