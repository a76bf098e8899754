#pragma once

#include <cstddef>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Triple-DES (EDE) in CBC mode with PKCS#7 padding over 64-bit blocks.
//
// The key is 16 bytes (two-key: K1 K2, with K3 = K1) or 24 bytes (three-key: K1 K2 K3); anything
// else is InvalidKey. A key whose first two parts are equal, or (three-key) whose last two parts
// are equal, reduces Triple-DES to single DES and is refused as WeakKey. Parts are compared without
// their parity bits, since DES ignores them. The IV is 8 bytes. Decrypt errors are as for
// Aes256Cbc: BadPadding is a strong hint of a wrong key, not proof of authenticity.
class TripleDesCbc final {
public:
    static constexpr std::size_t TwoKeySize = 16;
    static constexpr std::size_t ThreeKeySize = 24;
    static constexpr std::size_t IvSize = 8;
    static constexpr std::size_t BlockSize = 8;

    static CryptoResult<Bytes> Encrypt(ByteSpan plaintext, ByteSpan key, ByteSpan iv);
    static CryptoResult<Bytes> Decrypt(ByteSpan ciphertext, ByteSpan key, ByteSpan iv);
};

}  // namespace engine
