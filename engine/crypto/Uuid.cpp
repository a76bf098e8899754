/*
 * Makes random UUIDs as text and checks the shape of such text. NewV4 fills 16 random bytes,
 * overwrites the version and variant bits, then spreads the hex digits around the hyphens. Both
 * methods share the same size and hyphen positions, so they agree on the layout.
 */
#include "engine/crypto/Uuid.h"

#include <array>
#include <cstdint>

#include "engine/crypto/Hex.h"
#include "engine/crypto/OpenSslFailure.h"
#include "engine/crypto/SecureRandom.h"

namespace engine {
namespace {

constexpr std::array<std::size_t, 4> HyphenPositions = {8, 13, 18, 23};
constexpr std::size_t TextSize = 36;

bool IsHyphenPosition(std::size_t index) {
    for (std::size_t position : HyphenPositions) {
        if (position == index) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Uuid::NewV4() {
    std::array<std::uint8_t, 16> bytes{};
    if (!SecureRandom::Fill(bytes)) {
        FatalOpenSslFailure("UUID random bytes");
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string hex = Hex::Encode(bytes);
    std::string text;
    text.reserve(TextSize);
    for (std::size_t i = 0, h = 0; i < TextSize; ++i) {
        // The hex index moves only when a digit is used: 36 positions less 4 hyphens take exactly
        // the 32 digits of 16 bytes.
        text.push_back(IsHyphenPosition(i) ? '-' : hex[h++]);
    }
    return text;
}

bool Uuid::IsText(std::string_view text) {
    if (text.size() != TextSize) {
        return false;
    }
    for (std::size_t i = 0; i < TextSize; ++i) {
        char c = text[i];
        bool ok = IsHyphenPosition(i) ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
