#pragma once

namespace engine {

class World;

// Draws the world twice, offscreen as a screenshot would and in a real window, and compares the
// two pictures on a grid of every third pixel. Needs a display.
struct WindowComparison {
    bool windowOpened = false;
    // Grid points whose colours differ by more than shape edges and glyphs rasterised a little
    // differently would explain.
    int differing = 0;
    int compared = 0;
    // Colours on the window's grid, each channel cut to its top five bits: 1 for a blank
    // picture, many for a scene with something on it.
    int colours = 0;
};

WindowComparison CompareWindowWithOffscreen(World& world, int width, int height);

}  // namespace engine
