#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace quendle {

// Reads the older stored form of the profile and the settings: Base64 of AES-256-CBC over the
// record's JSON as UTF-16 little-endian, with key and IV drawn from PBKDF2-HMAC-SHA1 (1000
// iterations) of the save password and salt. The game only reads this form; it writes plain JSON.
class EncryptionHelper final {
public:
    static constexpr int Iterations = 1000;

    static engine::CryptoResult<std::string> Decrypt(std::string_view text, std::string_view password,
                                                     std::string_view salt);
};

}  // namespace quendle
