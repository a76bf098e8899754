#pragma once

namespace engine {

// The screen the game draws to: a phone-like portrait screen by default; the window or the
// runner's --screen and --dpi options set it.
struct Screen final {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
};

}  // namespace engine
