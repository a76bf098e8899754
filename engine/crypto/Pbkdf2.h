#pragma once

#include <cstddef>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Password-based key derivation (PBKDF2) with HMAC-SHA1 as the pseudo-random function.
class Pbkdf2 final {
public:
    // iterations and length must be at least 1 (and fit an int); otherwise InvalidParameter.
    static CryptoResult<Bytes> HmacSha1(ByteSpan password, ByteSpan salt, int iterations, std::size_t length);
};

}  // namespace engine
