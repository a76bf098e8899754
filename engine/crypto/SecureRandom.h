#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Cryptographically secure random bytes from OpenSSL's generator (seeded by the system). Safe to
// call from any thread. For keys, IVs, nonces and ids; game draws use the engine's Random.
class SecureRandom final {
public:
    // False (and LibraryFailure from Generate) only when the system has no usable entropy source.
    static bool Fill(std::span<std::uint8_t> buffer);
    static CryptoResult<Bytes> Generate(std::size_t count);
};

}  // namespace engine
