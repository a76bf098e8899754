/*
 * Computes and checks HMAC-SHA256 through OpenSSL's one-shot call; Verify recomputes the MAC with
 * Compute and compares. A library failure stops the program, so callers have no error to handle.
 */
#include "engine/crypto/HmacSha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

#include "engine/crypto/OpenSslFailure.h"

namespace engine {

Sha256::Digest HmacSha256::Compute(ByteSpan key, ByteSpan data) {
    // The key length is narrowed to int below.
    if (key.size() > INT_MAX) {
        FatalOpenSslFailure("HMAC-SHA256 with a key over 2 GiB");
    }
    // OpenSSL wants a non-null key pointer even for an empty key.
    static const std::uint8_t emptyKey = 0;
    Sha256::Digest mac{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.empty() ? &emptyKey : key.data(), static_cast<int>(key.size()), data.data(),
             data.size(), mac.data(), &length) == nullptr ||
        length != Sha256::DigestSize) {
        FatalOpenSslFailure("HMAC-SHA256");
    }
    return mac;
}

bool HmacSha256::Verify(ByteSpan key, ByteSpan data, ByteSpan expectedMac) {
    Sha256::Digest mac = Compute(key, data);
    // The sizes must match first, as the comparison reads mac.size() bytes from both sides.
    return expectedMac.size() == mac.size() && CRYPTO_memcmp(mac.data(), expectedMac.data(), mac.size()) == 0;
}

}  // namespace engine
