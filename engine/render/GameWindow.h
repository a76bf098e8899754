#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/Window.h"
#include "engine/time/FramePacer.h"
#include "engine/time/RealClock.h"

namespace engine {

class World;

// The game in a window: each frame, the window's input goes to Input, the world is drawn as the
// offscreen screenshot would draw it, and the loop waits for the next frame of the target rate
// (Time's target frame rate, 60 when unset).
class GameWindow final {
public:
    GameWindow(const std::string& title, std::filesystem::path assetsRoot, std::filesystem::path fontFile);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Web and mail links go to the desktop; anything else (store links, odd characters) is only
    // logged.
    static bool IsOpenableUrl(const std::string& url);

    bool Valid() const { return _window.Valid(); }
    // False once the window was asked to close.
    bool PumpEvents() { return _window.PumpEvents(); }
    bool Focused() const { return _window.Focused(); }
    bool InBackground() const { return _window.InBackground(); }
    void Present(World& world);
    void WaitForNextFrame();

private:
    SdlLibraries _libraries;
    Window _window;
    std::unique_ptr<SceneRenderer> _renderer;
    SteadyRealClock _clock;
    FramePacer _pacer;
};

}  // namespace engine
