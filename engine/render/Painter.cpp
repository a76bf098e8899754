/*
 * Turns shapes and textured quads into triangles for SDL_RenderGeometry. Rectangles become quads,
 * and quads become two triangles; ellipses and radial fills share DrawFan, which places points in
 * the quad by u and v. Nothing is kept between calls except the renderer pointer.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// A full turn in steps of 7.5 degrees; radial fills take a share of this count.
constexpr int kEllipseSegments = 48;

SDL_Vertex MakeVertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv = {0.0f, 0.0f}) {
    return SDL_Vertex{position, color, uv};
}

// Bilinear point of the quad: u runs left to right, v top to bottom.
SDL_FPoint PointIn(const Painter::Quad& quad, float u, float v) {
    const SDL_FPoint& bl = quad[0];
    const SDL_FPoint& tl = quad[1];
    const SDL_FPoint& tr = quad[2];
    const SDL_FPoint& br = quad[3];
    const float topX = tl.x + (tr.x - tl.x) * u;
    const float topY = tl.y + (tr.y - tl.y) * u;
    const float bottomX = bl.x + (br.x - bl.x) * u;
    const float bottomY = bl.y + (br.y - bl.y) * u;
    // Blending the top and bottom edges keeps rotated and skewed quads right: u = v = 0.5 gives
    // the average of the four corners.
    return SDL_FPoint{topX + (bottomX - topX) * v, topY + (bottomY - topY) * v};
}

// Angles start at the top and grow clockwise, in radians. Each segment is a separate triangle of
// centre and two rim points, hence three vertices per segment and no index list.
void DrawFan(SDL_Renderer* renderer, const Painter::Quad& quad, float startAngle, float sweep, int segments,
             bool ellipse, SDL_Color color, SDL_Texture* texture) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(segments) * 3);
    const auto at = [&](float angle) {
        float u = 0.5f + 0.5f * std::sin(angle);
        float v = 0.5f - 0.5f * std::cos(angle);
        if (!ellipse) {
            // Project the direction onto the square's edge so a radial fill covers the corners.
            const float dx = std::sin(angle);
            const float dy = -std::cos(angle);
            // At 45 degrees dx is 0.707 and dy is -0.707, so scale is 0.707 and the point lands on
            // u = 1, v = 0, the top right corner. The divisor cannot be zero, as sine and cosine
            // never vanish together.
            const float scale = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            u = 0.5f + dx * scale;
            v = 0.5f + dy * scale;
        }
        // Texture coordinates equal the place in the quad, so a partial fan uncovers the picture
        // without stretching it.
        return MakeVertex(PointIn(quad, u, v), color, SDL_FPoint{u, v});
    };
    const SDL_Vertex centre = MakeVertex(PointIn(quad, 0.5f, 0.5f), color, SDL_FPoint{0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float a0 = startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = startAngle + sweep * static_cast<float>(i + 1) / static_cast<float>(segments);
        vertices.push_back(centre);
        vertices.push_back(at(a0));
        vertices.push_back(at(a1));
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

void Painter::Clear(SDL_Color color) {
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void Painter::FillQuad(const Quad& quad, SDL_Color color) {
    const SDL_Vertex vertices[4] = {MakeVertex(quad[0], color), MakeVertex(quad[1], color),
                                    MakeVertex(quad[2], color), MakeVertex(quad[3], color)};
    // Both triangles share the diagonal from bottom-left to top-right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, indices, 6);
}

void Painter::FillRect(float x, float y, float width, float height, SDL_Color color) {
    FillQuad(Quad{SDL_FPoint{x, y + height}, SDL_FPoint{x, y}, SDL_FPoint{x + width, y},
                  SDL_FPoint{x + width, y + height}},
             color);
}

void Painter::FillEllipse(const Quad& quad, SDL_Color color) {
    DrawFan(_renderer, quad, 0.0f, 2.0f * std::numbers::pi_v<float>, kEllipseSegments, true, color, nullptr);
}

void Painter::DrawTexture(SDL_Texture* texture, const Quad& quad, SDL_FPoint uvMin, SDL_FPoint uvMax,
                          SDL_Color tint) {
    // v runs down, so the bottom corners take uvMax.y. Passing a larger uvMin than uvMax mirrors
    // the picture.
    const SDL_Vertex vertices[4] = {
        MakeVertex(quad[0], tint, SDL_FPoint{uvMin.x, uvMax.y}),
        MakeVertex(quad[1], tint, SDL_FPoint{uvMin.x, uvMin.y}),
        MakeVertex(quad[2], tint, SDL_FPoint{uvMax.x, uvMin.y}),
        MakeVertex(quad[3], tint, SDL_FPoint{uvMax.x, uvMax.y}),
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void Painter::FillRadial(const Quad& quad, float fraction, SDL_Color color, SDL_Texture* texture) {
    if (fraction <= 0.0f) {
        return;
    }
    const float sweep = 2.0f * std::numbers::pi_v<float> * std::min(fraction, 1.0f);
    // Half a turn uses 24 segments; a fraction of 0.05 would come to 2 and is raised to 4.
    const int segments = std::max(4, static_cast<int>(kEllipseSegments * std::min(fraction, 1.0f)));
    DrawFan(_renderer, quad, 0.0f, sweep, segments, false, color, texture);
}

}  // namespace engine
