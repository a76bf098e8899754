/*
 * Draws a world into an offscreen surface of Display's size and saves it. The short overload fills
 * in the default folders and calls the full one.
 */
#include "engine/render/Screenshot.h"

#include "engine/log/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/ui/Display.h"

namespace engine {

bool Screenshot::Capture(World& world, const std::filesystem::path& file) {
    return Capture(world, file, SceneRenderer::DefaultAssetsRoot(), SceneRenderer::DefaultFontFile());
}

bool Screenshot::Capture(World& world, const std::filesystem::path& file,
                         const std::filesystem::path& assetsRoot, const std::filesystem::path& fontFile) {
    // Declared first so that it is destroyed last: SDL_ttf and SDL_image stay up until the scene
    // renderer and the target are gone.
    SdlLibraries libraries;
    SurfaceTarget target(Display::Width(), Display::Height());
    if (!target.Valid()) {
        return false;
    }
    {
        SceneRenderer renderer(target.Renderer(), assetsRoot, fontFile);
        renderer.Draw(world, target.Width(), target.Height());
    }
    if (!target.SavePng(file)) {
        return false;
    }
    Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace engine
