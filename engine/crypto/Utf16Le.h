#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Conversion between the engine's UTF-8 texts and UTF-16 little-endian bytes (no byte-order mark
// is written or expected; a leading U+FEFF is kept as a character).
class Utf16Le final {
public:
    // InvalidUtf8 for overlong forms, encoded surrogates, code points above U+10FFFF, stray or
    // missing continuation bytes.
    static CryptoResult<Bytes> Encode(std::string_view utf8);
    // InvalidUtf16 for an odd byte count or an unpaired surrogate.
    static CryptoResult<std::string> Decode(ByteSpan utf16le);
};

}  // namespace engine
