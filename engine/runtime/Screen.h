#pragma once

namespace engine {

// The screen the game draws to: a phone-like portrait screen by default; the window or the
// runner's --screen option sets it.
struct Screen final {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
};

}  // namespace engine
