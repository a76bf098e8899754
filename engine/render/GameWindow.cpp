#include "engine/render/GameWindow.h"

#include "engine/time/Time.h"
#include "engine/ui/Display.h"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
}

GameWindow::GameWindow(const std::string& title, std::filesystem::path assetsRoot,
                       std::filesystem::path fontFile)
    : _window(title, Display::Width(), Display::Height()) {
    if (_window.Valid()) {
        _renderer =
            std::make_unique<SceneRenderer>(_window.Renderer(), std::move(assetsRoot), std::move(fontFile));
    }
    _lastFrame = SDL_GetPerformanceCounter();
}

void GameWindow::Present(World& world) {
    if (_renderer == nullptr) {
        return;
    }
    // The game may change its resolution at any time (it lowers it at start-up on some screens).
    _window.SetLogicalSize(Display::Width(), Display::Height());
    _renderer->Draw(world, Display::Width(), Display::Height());
    _window.Present();
}

void GameWindow::WaitForNextFrame() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t frameTicks = frequency / static_cast<std::uint64_t>(rate);
    const std::uint64_t due = _lastFrame + frameTicks;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) {
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    // After a long frame, start counting again rather than racing to catch up.
    _lastFrame = now > due + frameTicks ? now : due;
}

}  // namespace engine
