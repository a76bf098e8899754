#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Sha256 final {
public:
    static constexpr std::size_t DigestSize = 32;
    using Digest = std::array<std::uint8_t, DigestSize>;

    static Digest Hash(ByteSpan data);
    // Lower-case hex of the hash of the text's bytes, the form the backend signs and compares.
    static std::string HashHex(std::string_view text);
};

}  // namespace engine
