/*
 * Derives the key and IV once, at construction, and reuses them for every text, so equal texts
 * encrypt to equal strings.
 */
#include "tests/fuzz/OlderForm.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf16Le.h"

namespace fuzz {

OlderForm::OlderForm(std::string_view password, std::string_view salt) {
    constexpr std::size_t keySize = engine::Aes256Cbc::KeySize;
    const auto derived = engine::Pbkdf2::HmacSha1(engine::AsBytes(password), engine::AsBytes(salt), 1000,
                                                  keySize + engine::Aes256Cbc::IvSize);
    const engine::Bytes& material = derived.Value();
    // The 48 derived bytes split in order: the first 32 are the key, the last 16 the IV.
    _key.assign(material.begin(), material.begin() + keySize);
    _iv.assign(material.begin() + keySize, material.end());
}

std::optional<std::string> OlderForm::Encrypt(std::string_view text) const {
    const auto utf16 = engine::Utf16Le::Encode(text);
    if (!utf16) {
        return std::nullopt;
    }
    // The IV is not added to the output, so a reader must derive it again from the same password
    // and salt.
    const auto cipher = engine::Aes256Cbc::Encrypt(utf16.Value(), _key, _iv);
    return engine::Base64::Encode(cipher.Value());
}

}  // namespace fuzz
