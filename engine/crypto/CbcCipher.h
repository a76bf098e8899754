#pragma once

#include <openssl/types.h>

#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// The shared CBC-with-PKCS#7 path of the block ciphers. Callers check key and IV lengths first;
// this checks the ciphertext shape and the padding.
class CbcCipher final {
public:
    enum class Direction { Encrypt, Decrypt };

    static CryptoResult<Bytes> Run(const EVP_CIPHER* cipher, std::string_view name, Direction direction,
                                   ByteSpan key, ByteSpan iv, ByteSpan input);
};

}  // namespace engine
