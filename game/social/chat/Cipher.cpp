/*
 * Turns chat text into the Base64 of its Triple-DES encryption and back, on top of the engine's
 * crypto calls. Encrypt enciphers and then encodes; Decrypt undoes the steps in reverse order and
 * stops at the first that fails. Both report a failure through Warn, while CheckKey hands its
 * reason to the caller and does not call Warn.
 */
#include "game/social/chat/Cipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/TripleDesCbc.h"
#include "engine/log/Log.h"

namespace quendle {
namespace {

void Warn(const std::string& reason, std::string_view operation) {
    engine::Log::Warning(reason + "\n\n" + std::string(operation));
}

}  // namespace

std::optional<std::string> Cipher::Encrypt(std::string_view source, std::string_view key,
                                           std::string_view iv) {
    auto encrypted =
        engine::TripleDesCbc::Encrypt(engine::AsBytes(source), engine::AsBytes(key), engine::AsBytes(iv));
    if (!encrypted) {
        Warn(encrypted.Message(), "Cipher.Encrypt");
        return std::nullopt;
    }
    return engine::Base64::Encode(encrypted.Value());
}

std::optional<std::string> Cipher::Decrypt(std::string_view encodedText, std::string_view key,
                                           std::string_view iv) {
    auto bytes = engine::Base64::Decode(encodedText);
    if (!bytes) {
        Warn(bytes.Message(), "Cipher.Decrypt");
        return std::nullopt;
    }
    auto decrypted = engine::TripleDesCbc::Decrypt(bytes.Value(), engine::AsBytes(key), engine::AsBytes(iv));
    if (!decrypted) {
        Warn(decrypted.Message(), "Cipher.Decrypt");
        return std::nullopt;
    }
    return engine::ToText(decrypted.Value());
}

std::optional<std::string> Cipher::CheckKey(std::string_view key, std::string_view iv) {
    // Encrypting nothing still puts the key and IV through the checks a real message meets; the
    // enciphered result is dropped.
    auto probe = engine::TripleDesCbc::Encrypt({}, engine::AsBytes(key), engine::AsBytes(iv));
    if (!probe) {
        return probe.Message();
    }
    return std::nullopt;
}

}  // namespace quendle
