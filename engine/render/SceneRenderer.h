#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Transform;
struct Texture;
class World;

// Draws one frame of a world onto an SDL renderer of the screen's size: the main camera's
// background, then sprite renderers and world texts by sorting order (projected by the main
// camera), then the screen-space canvases by sorting order, each widget tree in child order,
// clipped by its masks and faded by its canvas groups. Sprites whose image file is missing draw
// as their shape in their colour.
class SceneRenderer final {
public:
    SceneRenderer(SDL_Renderer* renderer, std::filesystem::path assetsRoot, std::filesystem::path fontFile);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(World& world, int width, int height);

    static std::filesystem::path DefaultFontFile();
    static std::filesystem::path DefaultAssetsRoot();

private:
    void DrawWorld(World& world);
    void DrawCanvas(GameObject& object, float alpha, const SDL_Rect* clip);
    void DrawGraphic(Graphic& graphic, float alpha);
    void DrawGlyphs(const std::vector<Vector3>& vertices, const std::vector<char32_t>& characters,
                    const Transform& transform, SDL_Color color, const Camera* camera);
    SDL_Texture* TextureOf(const std::shared_ptr<const Texture>& texture);
    SDL_FPoint ToScreen(Vector3 screenPoint) const;

    SDL_Renderer* _renderer;
    Painter _painter;
    GlyphCache _glyphs;
    TextureCache _textures;
    struct DecodedDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct Decoded {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, DecodedDeleter> texture;
    };
    std::map<const Texture*, Decoded> _decoded;
    int _height = 0;
    const Canvas* _layer = nullptr;  // the canvas whose layer is being drawn
};

}  // namespace engine
