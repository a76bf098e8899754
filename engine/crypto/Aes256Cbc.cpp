/*
 * Checks the key and IV sizes, then hands the work to CbcCipher with the OpenSSL AES-256-CBC
 * cipher. Encrypt and Decrypt differ just in the direction they pass to Run, so both refuse the
 * same sizes with the same errors.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include "engine/crypto/CbcCipher.h"

namespace engine {
namespace {

constexpr std::string_view Name = "AES-256-CBC";

CryptoResult<Bytes> Run(CbcCipher::Direction direction, ByteSpan input, ByteSpan key, ByteSpan iv) {
    // The key is checked before the IV, so when both sizes are wrong the caller sees InvalidKey.
    if (key.size() != Aes256Cbc::KeySize) {
        return CryptoResult<Bytes>::Failure(
            CryptoError::InvalidKey,
            std::string(Name) + ": key must be 32 bytes, got " + std::to_string(key.size()));
    }
    if (iv.size() != Aes256Cbc::IvSize) {
        return CryptoResult<Bytes>::Failure(
            CryptoError::InvalidIv,
            std::string(Name) + ": IV must be 16 bytes, got " + std::to_string(iv.size()));
    }
    return CbcCipher::Run(EVP_aes_256_cbc(), Name, direction, key, iv, input);
}

}  // namespace

CryptoResult<Bytes> Aes256Cbc::Encrypt(ByteSpan plaintext, ByteSpan key, ByteSpan iv) {
    return Run(CbcCipher::Direction::Encrypt, plaintext, key, iv);
}

CryptoResult<Bytes> Aes256Cbc::Decrypt(ByteSpan ciphertext, ByteSpan key, ByteSpan iv) {
    return Run(CbcCipher::Direction::Decrypt, ciphertext, key, iv);
}

}  // namespace engine
