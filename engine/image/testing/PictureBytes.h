#pragma once

#include <cstdint>
#include <vector>

namespace engine::testing {

enum class PictureFormat { Png, Jpeg };

// A picture of the size filled with one colour, encoded as the format, for tests and benchmarks.
std::vector<std::uint8_t> PictureBytes(int width, int height, PictureFormat format);

}  // namespace engine::testing
