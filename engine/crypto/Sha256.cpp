/*
 * Produces SHA-256 digests in one OpenSSL call, with the hex form built on the raw one.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

#include "engine/crypto/Hex.h"
#include "engine/crypto/OpenSslFailure.h"

namespace engine {

Sha256::Digest Sha256::Hash(ByteSpan data) {
    Digest digest{};
    unsigned int length = 0;
    // Callers get no error value, so failures go to FatalOpenSslFailure.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != DigestSize) {
        FatalOpenSslFailure("SHA-256");
    }
    return digest;
}

std::string Sha256::HashHex(std::string_view text) {
    return Hex::Encode(Hash(AsBytes(text)));
}

}  // namespace engine
