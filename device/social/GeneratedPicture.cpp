/*
 * Builds an uncompressed BMP byte by byte: file header, info header, then rows of one colour taken
 * from the seed's hash. The sizes are computed first because the headers hold them.
 */
#include "device/social/GeneratedPicture.h"

#include <cstdint>
#include <functional>

namespace device {
namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

engine::Texture GeneratedPicture(const std::string& seed, int size) {
    constexpr std::uint32_t HeaderSize = 14 + 40;
    const auto side = static_cast<std::uint32_t>(size);
    // Rows are padded to whole 4-byte words.
    const std::uint32_t rowSize = (side * 3 + 3) / 4 * 4;
    // For size 5 a row has 15 bytes, padded to 16; the pixels take 80 and the file 54 + 80 = 134.
    const std::uint32_t pixelBytes = rowSize * side;
    // std::hash promises equal results only within one run, so name and colour may differ in
    // another.
    const std::size_t hash = std::hash<std::string>{}(seed);

    engine::Texture texture;
    texture.name = "picture-" + std::to_string(hash % 100000);
    texture.width = size;
    texture.height = size;
    std::vector<std::uint8_t>& bytes = texture.encoded;
    bytes.reserve(HeaderSize + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittleEndian(bytes, HeaderSize + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, HeaderSize, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, side, 4);
    PutLittleEndian(bytes, side, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    // Completes the info header: 16 bytes from its size field on, plus these 24, make its 40.
    for (int i = 0; i < 6; ++i) {
        PutLittleEndian(bytes, 0, 4);
    }
    // Blue, green, red; never dark, so it stands out on the dark rows.
    const std::uint8_t pixel[3] = {static_cast<std::uint8_t>(96 + hash % 160),
                                   static_cast<std::uint8_t>(96 + (hash >> 8) % 160),
                                   static_cast<std::uint8_t>(96 + (hash >> 16) % 160)};
    for (std::uint32_t row = 0; row < side; ++row) {
        for (std::uint32_t column = 0; column < side; ++column) {
            bytes.insert(bytes.end(), pixel, pixel + 3);
        }
        // Adds one byte for size 5, none when the row is already a multiple of 4.
        bytes.resize(bytes.size() + (rowSize - side * 3), 0);
    }
    return texture;
}

}  // namespace device
