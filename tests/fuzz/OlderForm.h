#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace fuzz {

// Writes the older stored form the game only reads: Base64 of AES-256-CBC over the UTF-16LE
// text, with key and IV from PBKDF2-HMAC-SHA1 (1000 iterations) of the password and salt.
class OlderForm final {
public:
    OlderForm(std::string_view password, std::string_view salt);

    // None for a text that is not valid UTF-8 (it has no UTF-16 form).
    std::optional<std::string> Encrypt(std::string_view text) const;

private:
    engine::Bytes _key;
    engine::Bytes _iv;
};

}  // namespace fuzz
