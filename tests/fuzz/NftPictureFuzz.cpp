// The NFT refresh's headless picture decode (engine::PictureDecode) of a downloaded picture's
// bytes. The first byte picks whether the rest is taken as it stands or after a PNG or JPEG
// start, so the decoders see their own formats more often. A picture either decodes, with a size
// inside the side limit and its bytes kept unchanged, or is refused with a reason; the same
// bytes decode to the same size again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/PictureDecode.h"
#include "engine/log/Log.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

const std::vector<std::uint8_t> PngStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                         0,    0,   0,   13,  'I',  'H',  'D',  'R'};
const std::vector<std::uint8_t> JpegStart{0xff, 0xd8, 0xff};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<std::uint8_t> bytes;
    if (data[0] % 3 == 1) {
        bytes = PngStart;
    } else if (data[0] % 3 == 2) {
        bytes = JpegStart;
    }
    bytes.insert(bytes.end(), data + 1, data + size);

    std::string error;
    const auto texture = engine::PictureDecode::Decode(bytes, "picture", error);
    FUZZ_CHECK(texture.has_value() != !error.empty(), "a result and a reason together, or neither: " + error);
    if (!texture) {
        return 0;
    }
    const int side = engine::PictureDecode::MaxPictureSide;
    FUZZ_CHECK(texture->width > 0 && texture->width <= side && texture->height > 0 && texture->height <= side,
               "a size outside the limit: " + std::to_string(texture->width) + "x" +
                   std::to_string(texture->height));
    FUZZ_CHECK(texture->encoded == bytes, "the picture's bytes changed");
    std::string again;
    const auto second = engine::PictureDecode::Decode(bytes, "picture", again);
    FUZZ_CHECK(second && second->width == texture->width && second->height == texture->height,
               "the same bytes decode otherwise: " + again);
    return 0;
}
