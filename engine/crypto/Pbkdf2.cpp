/*
 * Derives a key with OpenSSL's PBKDF2 after checking the ranges. Bad parameters come back as
 * InvalidParameter before the library is called, which keeps LibraryFailure for OpenSSL's own
 * errors.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/OpenSslFailure.h"

namespace engine {

CryptoResult<Bytes> Pbkdf2::HmacSha1(ByteSpan password, ByteSpan salt, int iterations, std::size_t length) {
    if (iterations < 1) {
        return CryptoResult<Bytes>::Failure(
            CryptoError::InvalidParameter,
            "PBKDF2 needs at least one iteration, got " + std::to_string(iterations));
    }
    // Checked before the buffer is allocated, so a huge length is refused rather than reserved.
    if (length < 1 || length > INT_MAX) {
        return CryptoResult<Bytes>::Failure(
            CryptoError::InvalidParameter,
            "PBKDF2 output length must be 1 to 2^31-1 bytes, got " + std::to_string(length));
    }
    // Both sizes are narrowed to int in the call below.
    if (password.size() > INT_MAX || salt.size() > INT_MAX) {
        return CryptoResult<Bytes>::Failure(CryptoError::InvalidParameter,
                                            "PBKDF2 password or salt over 2 GiB");
    }
    // An empty span may hold a null pointer, so OpenSSL gets this valid address with length 0
    // instead.
    static const std::uint8_t empty = 0;
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.empty() ? &empty : password.data()),
                               static_cast<int>(password.size()), salt.empty() ? &empty : salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1) {
        return CryptoResult<Bytes>::Failure(CryptoError::LibraryFailure, "PBKDF2: " + TakeOpenSslErrors());
    }
    return CryptoResult<Bytes>::Success(std::move(key));
}

}  // namespace engine
