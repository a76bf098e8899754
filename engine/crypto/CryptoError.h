#pragma once

#include <string_view>

namespace engine {

// Why a crypto or encoding call refused its input.
enum class CryptoError {
    InvalidKey,        // wrong key length
    WeakKey,           // a Triple-DES key that degenerates to single DES
    InvalidIv,         // wrong IV length
    InvalidParameter,  // iteration count, output length or input size out of range
    InvalidInput,      // ciphertext that is empty or not a whole number of blocks
    BadPadding,        // PKCS#7 padding check failed: corrupt data or a wrong key or IV
    MalformedBase64,
    MalformedHex,
    InvalidUtf8,
    InvalidUtf16,
    LibraryFailure,  // OpenSSL reported an internal failure
};

std::string_view ToString(CryptoError error);

}  // namespace engine
