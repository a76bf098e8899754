#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image the game shows: either a file under assets/ (by path) or encoded image bytes it was
// handed at run time (a downloaded picture). Width and height are in pixels; headless code reads
// them, only the renderer decodes.
struct Texture final {
    std::string name;
    std::string assetPath;
    std::vector<std::uint8_t> encoded;
    int width = 0;
    int height = 0;
};

}  // namespace engine
