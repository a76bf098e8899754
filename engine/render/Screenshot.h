#pragma once

#include <filesystem>

namespace engine {

class World;

// Renders one frame of the world at the screen's size with the software renderer and writes it
// as PNG; needs no display. False (and the reason logged) when it cannot.
class Screenshot final {
public:
    static bool Capture(World& world, const std::filesystem::path& file);
    static bool Capture(World& world, const std::filesystem::path& file,
                        const std::filesystem::path& assetsRoot, const std::filesystem::path& fontFile);
};

}  // namespace engine
