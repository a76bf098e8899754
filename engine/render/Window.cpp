/*
 * Opens the SDL window and its renderer, and translates SDL events into Input's queues. PumpEvents
 * drains the pending events, passing pointers through HandlePointer, keys through ToKeyCode and
 * window changes to HandleWindowEvent. The close, focus and background flags set on the way are
 * only stored, for the owner to query. A failed start leaves the renderer null, which Valid()
 * reports.
 */
#include "engine/render/Window.h"

#include "engine/log/Log.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"

namespace engine {

namespace {

// The three ranges are mapped by offset, so SDLK_c becomes KeyCode::A + 2. This needs KeyCode to
// list its letters, digits and function keys without gaps and in SDL's order. Keys not handled
// here give None, which PumpEvents drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Each failed step logs and returns, leaving later members at their defaults so that the
// destructor releases just what was created.
Window::Window(const std::string& title, int width, int height) {
    // Touch arrives as touch events only; SDL's synthetic mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return;
    }
    _videoStarted = true;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN);
    if (_window == nullptr) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Draw in the game's screen size whatever the window's pixel size turns out to be.
    SetLogicalSize(width, height);
    // SDL_TEXTINPUT events arrive only while text input is active, and PumpEvents takes typed
    // characters from them.
    SDL_StartTextInput();
}

// Releases in reverse order of creation: the renderer belongs to the window, and the window needs
// the video subsystem.
Window::~Window() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // With nothing else of SDL running, release what video left behind (hints, the bus).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

// Expects x and y in the game's screen size. At a height of 960, a press 100 below the top edge is
// queued with y = 860.
void Window::HandlePointer(float x, float y, int action) {
    // SDL counts rows from the top, the game from the bottom.
    const Vector2 position{x, static_cast<float>(Display::Height()) - y};
    Input::QueuePointer(static_cast<PointerAction>(action), position);
}

// Focus and background are tracked apart: a window can lose focus while still visible, and that
// alone does not put it in the background.
void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _inBackground = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            _inBackground = false;
            break;
        default:
            break;
    }
}

// No method clears _closeRequested, so after one SDL_QUIT each later call returns false as well.
bool Window::PumpEvents() {
    SDL_Event event;
    const auto width = static_cast<float>(Display::Width());
    const auto height = static_cast<float>(Display::Height());
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                _closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                _inBackground = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _inBackground = false;
                break;
            // SDL already converts mouse positions to the renderer's logical size, so they are
            // passed on unscaled. That size has to match Display's, or the flip in HandlePointer
            // lands on the wrong row.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    HandlePointer(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                  static_cast<int>(PointerAction::Down));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    HandlePointer(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                  static_cast<int>(PointerAction::Up));
                }
                break;
            case SDL_MOUSEMOTION:
                HandlePointer(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                              static_cast<int>(PointerAction::Move));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Finger coordinates are 0..1 of the touch surface: map them onto the screen.
                const int action = event.type == SDL_FINGERDOWN ? static_cast<int>(PointerAction::Down)
                                   : event.type == SDL_FINGERUP ? static_cast<int>(PointerAction::Up)
                                                                : static_cast<int>(PointerAction::Move);
                HandlePointer(event.tfinger.x * width, event.tfinger.y * height, action);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are ignored, so Input gets one press and one release. A
                // held Backspace therefore erases once.
                if (event.key.repeat == 0) {
                    const KeyCode key = ToKeyCode(event.key.keysym.sym);
                    if (key != KeyCode::None) {
                        Input::QueueKey(key, event.type == SDL_KEYDOWN);
                    }
                    // Backspace produces no SDL_TEXTINPUT event, so it is added to the text stream
                    // by hand, besides being queued as a key.
                    if (event.type == SDL_KEYDOWN && key == KeyCode::Backspace) {
                        Input::QueueText("\b");
                    }
                }
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(event.text.text);
                break;
            default:
                break;
        }
    }
    return !_closeRequested;
}

// Returns early when nothing changed, so repeated calls with the same size cost little. Without a
// renderer the size is not remembered either.
void Window::SetLogicalSize(int width, int height) {
    if (_renderer == nullptr || (width == _logicalWidth && height == _logicalHeight)) {
        return;
    }
    SDL_RenderSetLogicalSize(_renderer, width, height);
    _logicalWidth = width;
    _logicalHeight = height;
}

void Window::Present() {
    if (_renderer != nullptr) {
        SDL_RenderPresent(_renderer);
    }
}

}  // namespace engine
