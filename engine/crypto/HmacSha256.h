#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Sha256.h"

namespace engine {

// HMAC with SHA-256, for message authentication of encrypted payloads.
class HmacSha256 final {
public:
    static Sha256::Digest Compute(ByteSpan key, ByteSpan data);
    // Compares in time independent of where the first difference lies.
    static bool Verify(ByteSpan key, ByteSpan data, ByteSpan expectedMac);
};

}  // namespace engine
