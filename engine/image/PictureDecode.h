#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/sprite/Texture.h"

namespace engine {

// Headless decoding of a downloaded picture: a PNG or JPEG is decoded in full to prove it whole
// and to read its size, and kept as its encoded bytes for the renderer. Anything else, a
// truncated or damaged picture, or one larger than MaxPictureSide on a side (read from its header
// before any pixel is unpacked), is refused with the reason. Any thread.
class PictureDecode final {
public:
    static constexpr int MaxPictureSide = 4096;

    static std::optional<Texture> Decode(std::span<const std::uint8_t> encoded, std::string name,
                                         std::string& error);
};

}  // namespace engine
