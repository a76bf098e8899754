/*
 * Puts a running engine's world on screen through a component on an object that outlives scene
 * loads. The component makes the UI system in every case, and keeps a window only when the run
 * isn't headless and the window is valid. At the end of each frame it shows the world, waits, and
 * passes the window's events and state back to the engine. CanOpenWindow is a separate check that
 * opens no window itself.
 */
#include "app/Presentation.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/GameWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

class PresentationHost final : public engine::Component {
public:
    PresentationHost(engine::Engine& engine, const RunnerOptions& options)
        : _engine(engine), _screenshot(options.screenshot) {
        if (!options.headless) {
            _window =
                std::make_unique<engine::GameWindow>("Quendle", engine::SceneRenderer::DefaultAssetsRoot(),
                                                     engine::SceneRenderer::DefaultFontFile());
            if (_window->Valid()) {
                // The window's events are queued at the end of a frame and applied as the next
                // one begins.
                _frameHook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { ShowFrame(); });
            } else {
                // A window that failed to open is dropped and no hook is added, so the run goes on
                // without one.
                _window.reset();
            }
        }
        _ui = std::make_unique<engine::UiSystem>(engine);
    }

    void OnApplicationQuit() override {
        if (!_screenshot.empty()) {
            engine::Screenshot::Capture(_engine.GetWorld(), _screenshot);
        }
    }

    void OnDestroy() override {
        // 0 stands for no hook. The hook is removed before the window goes, as ShowFrame uses the
        // window without a check.
        if (_frameHook != 0) {
            _engine.RemoveHook(_frameHook);
        }
        _window.reset();
        _ui.reset();
    }

private:
    void ShowFrame() {
        _window->Present(_engine.GetWorld());
        _window->WaitForNextFrame();
        if (!_window->PumpEvents()) {
            _engine.RequestQuit();
        }
        // A window sent to the background is a paused app: the engine saves and the game is told.
        _engine.SetFocused(_window->Focused());
        _engine.SetPaused(_window->InBackground());
    }

    engine::Engine& _engine;
    std::filesystem::path _screenshot;
    std::unique_ptr<engine::UiSystem> _ui;
    std::unique_ptr<engine::GameWindow> _window;
    engine::Engine::HookId _frameHook = 0;
};

}  // namespace

bool CanOpenWindow() {
    // Without a display server SDL falls back to its offscreen driver, which shows nothing.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const bool shows = driver != "offscreen" && driver != "dummy";
    // The driver name is compared before this call, as it points at a string SDL owns. The quit
    // pairs with the init above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

void InstallPresentation(engine::Engine& engine, const RunnerOptions& options) {
    engine::GameObject& object = engine.GetWorld().CreateObject("Presentation");
    // Without this a scene load would destroy the object and, with it, the window and the UI.
    engine.GetWorld().DontDestroyOnLoad(object);
    object.AddComponent<PresentationHost>(engine, options);
}

}  // namespace app
