#pragma once

namespace engine {

// Static reads and requests on the running engine, for game code.
class Application final {
public:
    // Ends the run after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static bool IsPaused();
    static bool IsFocused();
    static bool IsHeadless();
};

}  // namespace engine
