/*
 * Turns a stored text back into JSON in four steps: Base64 decoding, key derivation, AES
 * decryption and UTF-16 decoding. Each step runs only if the one before it succeeded, and a
 * failure is handed on with its own error code and message.
 */
#include "game/meta/profile/EncryptionHelper.h"

#include <algorithm>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf16Le.h"

namespace quendle {

engine::CryptoResult<std::string> EncryptionHelper::Decrypt(std::string_view text, std::string_view password,
                                                            std::string_view salt) {
    // Texts that went through a URL-style round trip have their '+' turned into spaces.
    std::string base64(text);
    std::replace(base64.begin(), base64.end(), ' ', '+');
    auto cipher = engine::Base64::Decode(base64);
    if (!cipher) {
        return engine::CryptoResult<std::string>::Failure(cipher.Error(), cipher.Message());
    }
    // Key and IV come from one derivation of 48 bytes: the first 32 are the key, the last 16 the
    // IV.
    auto derived = engine::Pbkdf2::HmacSha1(engine::AsBytes(password), engine::AsBytes(salt), Iterations,
                                            engine::Aes256Cbc::KeySize + engine::Aes256Cbc::IvSize);
    if (!derived) {
        return engine::CryptoResult<std::string>::Failure(derived.Error(), derived.Message());
    }
    // Only a view, so the derived bytes must stay alive until the decryption is done.
    const engine::ByteSpan material(derived.Value());
    auto plain = engine::Aes256Cbc::Decrypt(cipher.Value(), material.first(engine::Aes256Cbc::KeySize),
                                            material.subspan(engine::Aes256Cbc::KeySize));
    if (!plain) {
        return engine::CryptoResult<std::string>::Failure(plain.Error(), plain.Message());
    }
    return engine::Utf16Le::Decode(plain.Value());
}

}  // namespace quendle
