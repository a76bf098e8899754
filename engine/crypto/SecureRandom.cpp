/*
 * Fills buffers from OpenSSL's generator; Generate allocates the bytes and turns a failed Fill
 * into an error with OpenSSL's reason.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/OpenSslFailure.h"

namespace engine {

bool SecureRandom::Fill(std::span<std::uint8_t> buffer) {
    while (!buffer.empty()) {
        // RAND_bytes takes an int count, so larger buffers are filled in several calls.
        std::size_t chunk = std::min<std::size_t>(buffer.size(), INT_MAX);
        if (RAND_bytes(buffer.data(), static_cast<int>(chunk)) != 1) {
            return false;
        }
        buffer = buffer.subspan(chunk);
    }
    return true;
}

CryptoResult<Bytes> SecureRandom::Generate(std::size_t count) {
    // A count of 0 succeeds with an empty result, as the loop in Fill never runs.
    Bytes bytes(count);
    if (!Fill(bytes)) {
        return CryptoResult<Bytes>::Failure(CryptoError::LibraryFailure,
                                            "secure random bytes unavailable: " + TakeOpenSslErrors());
    }
    return CryptoResult<Bytes>::Success(std::move(bytes));
}

}  // namespace engine
