#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoResult.h"

namespace engine {

// Base16 text of bytes: written in lower case, read in either case.
class Hex final {
public:
    static std::string Encode(ByteSpan bytes);
    // Odd length or a character outside 0-9, a-f, A-F is MalformedHex.
    static CryptoResult<Bytes> Decode(std::string_view text);
};

}  // namespace engine
