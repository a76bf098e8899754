#pragma once

#include <string>

#include "engine/sprite/Texture.h"

namespace device {

// A square picture of `size` pixels a side in one colour drawn from `seed`, encoded as a 24-bit
// BMP, as a profile picture the graph hands out.
engine::Texture GeneratedPicture(const std::string& seed, int size);

}  // namespace device
