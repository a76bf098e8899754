/*
 * Checks the key and IV, widens the key to 24 bytes and passes the work to CbcCipher. Both public
 * methods go through Run and differ only in direction. The checks go in the order key size, key
 * strength, IV size, and the first to fail decides the error.
 */
#include "engine/crypto/TripleDesCbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>

#include "engine/crypto/CbcCipher.h"

namespace engine {
namespace {

constexpr std::string_view Name = "Triple-DES-CBC";
constexpr std::size_t PartSize = 8;

// Compares two 8-byte parts without each byte's lowest bit, so 0x01 equals 0x00. Both parts must
// lie within the key, so check its size first.
bool SamePart(ByteSpan key, std::size_t first, std::size_t second) {
    for (std::size_t i = 0; i < PartSize; ++i) {
        if ((key[first * PartSize + i] & 0xFE) != (key[second * PartSize + i] & 0xFE)) {
            return false;
        }
    }
    return true;
}

CryptoResult<Bytes> Fail(CryptoError error, const std::string& reason) {
    return CryptoResult<Bytes>::Failure(error, std::string(Name) + ": " + reason);
}

CryptoResult<Bytes> Run(CbcCipher::Direction direction, ByteSpan input, ByteSpan key, ByteSpan iv) {
    if (key.size() != TripleDesCbc::TwoKeySize && key.size() != TripleDesCbc::ThreeKeySize) {
        return Fail(CryptoError::InvalidKey, "key must be 16 or 24 bytes, got " + std::to_string(key.size()));
    }
    // The size test keeps a 16-byte key from being read at part 2, which it lacks.
    if (SamePart(key, 0, 1) || (key.size() == TripleDesCbc::ThreeKeySize && SamePart(key, 1, 2))) {
        return Fail(CryptoError::WeakKey, "key is weak: it reduces Triple-DES to single DES");
    }
    if (iv.size() != TripleDesCbc::IvSize) {
        return Fail(CryptoError::InvalidIv, "IV must be 8 bytes, got " + std::to_string(iv.size()));
    }
    // A two-key key is the three-key form K1 K2 K1, so one cipher serves both.
    std::array<std::uint8_t, TripleDesCbc::ThreeKeySize> fullKey{};
    std::copy(key.begin(), key.end(), fullKey.begin());
    if (key.size() == TripleDesCbc::TwoKeySize) {
        // K1 fills bytes 16 to 23, which a 16-byte key leaves zero.
        std::copy_n(key.begin(), PartSize, fullKey.begin() + TripleDesCbc::TwoKeySize);
    }
    auto result = CbcCipher::Run(EVP_des_ede3_cbc(), Name, direction, fullKey, iv, input);
    // The result is held in a variable so that the expanded key is wiped before returning.
    OPENSSL_cleanse(fullKey.data(), fullKey.size());
    return result;
}

}  // namespace

CryptoResult<Bytes> TripleDesCbc::Encrypt(ByteSpan plaintext, ByteSpan key, ByteSpan iv) {
    return Run(CbcCipher::Direction::Encrypt, plaintext, key, iv);
}

CryptoResult<Bytes> TripleDesCbc::Decrypt(ByteSpan ciphertext, ByteSpan key, ByteSpan iv) {
    return Run(CbcCipher::Direction::Decrypt, ciphertext, key, iv);
}

}  // namespace engine
