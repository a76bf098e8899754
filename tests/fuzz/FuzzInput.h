#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// Reads one fuzz input as a few leading choice bytes followed by texts. Texts are cut at NUL
// bytes, which no JSON text or script line holds, so a seed file reads as its own words.
class FuzzInput final {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : _rest(reinterpret_cast<const char*>(data), size) {}

    // The next byte, or 0 once the input is used up.
    std::uint8_t Byte();
    // Everything not yet read.
    std::string_view Rest() const { return _rest; }
    // The rest cut at NUL bytes into exactly `count` texts (missing ones are empty; the last
    // keeps any further NUL bytes).
    std::vector<std::string_view> Texts(std::size_t count) const;

private:
    std::string_view _rest;
};

}  // namespace fuzz
