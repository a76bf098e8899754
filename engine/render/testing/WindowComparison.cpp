/*
 * Renders one world through two SceneRenderers, first to a surface and then to a window, and
 * counts the sampled points where the pictures disagree. A window that does not open, or whose
 * pixels cannot be read, gives windowOpened false with all counts zero.
 */
#include "engine/render/testing/WindowComparison.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/render/Window.h"

namespace engine {

WindowComparison CompareWindowWithOffscreen(World& world, int width, int height) {
    // Declared first and so destroyed last, after the window and both renderers.
    SdlLibraries libraries;
    SurfaceTarget offscreen(width, height);
    SceneRenderer(offscreen.Renderer(), SceneRenderer::DefaultAssetsRoot(), SceneRenderer::DefaultFontFile())
        .Draw(world, width, height);

    WindowComparison result;
    Window window("WindowComparison", width, height);
    result.windowOpened = window.Valid();
    if (!result.windowOpened) {
        return result;
    }
    SceneRenderer shown(window.Renderer(), SceneRenderer::DefaultAssetsRoot(),
                        SceneRenderer::DefaultFontFile());
    shown.Draw(world, width, height);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Read before Present, since SDL does not keep the back buffer's contents once it has been
    // presented.
    if (SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
        0) {
        result.windowOpened = false;
        return result;
    }
    window.Present();
    const auto distance = [](const Uint8* bytes, SDL_Color color) {
        return std::abs(bytes[0] - color.r) + std::abs(bytes[1] - color.g) + std::abs(bytes[2] - color.b);
    };
    std::set<int> colours;
    for (int y = 0; y < height; y += 3) {
        for (int x = 0; x < width; x += 3) {
            const auto* bytes = reinterpret_cast<const Uint8*>(&pixels[static_cast<size_t>(y * width + x)]);
            // The three channel differences are added up and alpha is left out: 8 in each channel
            // makes 24 and still counts as equal, 25 does not.
            result.differing += distance(bytes, offscreen.PixelAt(x, y)) > 24 ? 1 : 0;
            // Packs five bits a channel into one number: (200, 100, 0) gives 25, 12 and 0, so
            // 25984.
            colours.insert((bytes[0] >> 3) << 10 | (bytes[1] >> 3) << 5 | (bytes[2] >> 3));
            ++result.compared;
        }
    }
    result.colours = static_cast<int>(colours.size());
    return result;
}

}  // namespace engine
