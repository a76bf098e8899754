#pragma once

#include <cstddef>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// AES with a 256-bit key in CBC mode with PKCS#7 padding.
//
// Decrypt reports BadPadding when the padding check fails, which is how a wrong key or IV or a
// damaged ciphertext shows. The check is not authentication: about one wrong key in 256 still
// yields valid-looking padding, so data that must not be forged needs a MAC (HmacSha256).
class Aes256Cbc final {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    static CryptoResult<Bytes> Encrypt(ByteSpan plaintext, ByteSpan key, ByteSpan iv);
    static CryptoResult<Bytes> Decrypt(ByteSpan ciphertext, ByteSpan key, ByteSpan iv);
};

}  // namespace engine
