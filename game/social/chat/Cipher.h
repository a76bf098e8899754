#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendle {

// The guild chat's cipher: Triple-DES in CBC mode with PKCS#7 padding, the key being the UTF-8
// bytes of a 16- or 24-byte text and the IV those of an 8-byte text, carried as standard Base64.
// It is the chat service's wire form, not protection: anyone holding the shared key reads and
// makes every value. On any failure it writes one engine warning (the reason, a blank line, the
// operation) and gives none; the warning never holds the key, the IV or the text.
class Cipher final {
public:
    static std::optional<std::string> Encrypt(std::string_view source, std::string_view key,
                                              std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view encodedText, std::string_view key,
                                              std::string_view iv);
    // Why this key and IV cannot be used (wrong length, weak key), or none when they can.
    static std::optional<std::string> CheckKey(std::string_view key, std::string_view iv);
};

}  // namespace quendle
