/*
 * Ties a window, a scene renderer and a frame pacer together for the game loop. Present follows
 * the game's current resolution, and WaitForNextFrame its current target rate. While the window is
 * valid, links the game opens pass through IsOpenableUrl before they reach the desktop.
 */
#include "engine/render/GameWindow.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Display.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

// A rate of zero or below means unset and would break the division; the default of 60 gives
// 16,666,666 ns.
std::chrono::nanoseconds FrameTime() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

}  // namespace

GameWindow::GameWindow(const std::string& title, std::filesystem::path assetsRoot,
                       std::filesystem::path fontFile)
    : _window(title, Display::Width(), Display::Height()), _pacer(_clock, FrameTime()) {
    if (_window.Valid()) {
        // Built only on a valid window, so a null _renderer is how Present knows there is nothing
        // to draw on.
        _renderer =
            std::make_unique<SceneRenderer>(_window.Renderer(), std::move(assetsRoot), std::move(fontFile));
    }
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
        // Plain char may be signed, and UTF-8 bytes from 0x80 up would then compare as below 0x21
        // and be refused like spaces and control characters.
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
    // Read again each frame so that a new target rate takes effect at the next wait.
    _pacer.SetFrameTime(FrameTime());
    _pacer.WaitForTurn();
}

}  // namespace engine
