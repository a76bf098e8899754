/*
 * Turns an error code into its enumerator's name, as a view of a string literal that stays valid
 * for the whole run.
 */
#include "engine/crypto/CryptoError.h"

namespace engine {

std::string_view ToString(CryptoError error) {
    switch (error) {
        case CryptoError::InvalidKey:
            return "InvalidKey";
        case CryptoError::WeakKey:
            return "WeakKey";
        case CryptoError::InvalidIv:
            return "InvalidIv";
        case CryptoError::InvalidParameter:
            return "InvalidParameter";
        case CryptoError::InvalidInput:
            return "InvalidInput";
        case CryptoError::BadPadding:
            return "BadPadding";
        case CryptoError::MalformedBase64:
            return "MalformedBase64";
        case CryptoError::MalformedHex:
            return "MalformedHex";
        case CryptoError::InvalidUtf8:
            return "InvalidUtf8";
        case CryptoError::InvalidUtf16:
            return "InvalidUtf16";
        case CryptoError::LibraryFailure:
            return "LibraryFailure";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer. With no default
    // label, compilers can warn when a new enumerator lacks a case.
    return "Unknown";
}

}  // namespace engine
