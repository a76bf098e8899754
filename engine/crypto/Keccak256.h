#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Keccak-256 with the original Keccak padding (0x01), the hash of EVM function selectors and
// addresses. Not SHA3-256, which pads differently; OpenSSL 3.0 offers only the latter.
class Keccak256 final {
public:
    static constexpr std::size_t DigestSize = 32;
    using Digest = std::array<std::uint8_t, DigestSize>;

    static Digest Hash(ByteSpan data);
    static std::string HashHex(std::string_view text);
};

}  // namespace engine
