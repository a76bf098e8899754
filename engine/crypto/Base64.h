#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Standard Base64: the "+/" alphabet with "=" padding.
class Base64 final {
public:
    static std::string Encode(ByteSpan bytes);
    // Strict: the length must be a multiple of 4, "=" may only close the text (at most two), and
    // every other character must be in the alphabet; white space is not skipped. Anything else is
    // MalformedBase64. Unused low bits of the last character are ignored, as most decoders do.
    static CryptoResult<Bytes> Decode(std::string_view text);
};

}  // namespace engine
