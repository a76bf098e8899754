#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace engine {

// The game's window: an SDL window with an accelerated renderer (software when there is none),
// sized from Screen. Its events become pointer, key and text input for the next frame; a close
// request, the focus and whether the window is in the background (minimised or hidden, as an app
// sent away on a phone) are remembered for the loop to act on.
class Window final {
public:
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Valid() const { return _renderer != nullptr; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // Moves every pending SDL event into Input; returns false once the window was asked to close.
    bool PumpEvents();
    void Present();
    // The size the game draws in; the window keeps its own size and scales the picture.
    void SetLogicalSize(int width, int height);
    bool CloseRequested() const { return _closeRequested; }
    bool Focused() const { return _focused; }
    bool InBackground() const { return _inBackground; }

private:
    void HandlePointer(float x, float y, int action);
    void HandleWindowEvent(const SDL_WindowEvent& event);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    bool _closeRequested = false;
    bool _focused = true;
    bool _inBackground = false;
    int _logicalWidth = 0;
    int _logicalHeight = 0;
};

}  // namespace engine
