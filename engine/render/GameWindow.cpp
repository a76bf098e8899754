#include "engine/render/GameWindow.h"

#include <algorithm>

#include "engine/log/Log.h"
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
    if (_window.Valid()) {
        Display::SetUrlOpener([](const std::string& url) {
            if (!IsOpenableUrl(url)) {
                Log::Warning("Not opening " + url + ": only web and mail links go to the desktop");
            } else if (SDL_OpenURL(url.c_str()) != 0) {
                Log::Warning(std::string("Could not open the link: ") + SDL_GetError());
            }
        });
    }
}

GameWindow::~GameWindow() {
    if (_window.Valid()) {
        Display::SetUrlOpener(nullptr);
    }
}

bool GameWindow::IsOpenableUrl(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x21 || byte == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\';
    });
    return web && clean;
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
