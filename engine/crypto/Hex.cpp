/*
 * Converts bytes to hex text and back, two digits per byte with the high half first. Decoding
 * checks the length before the loop, so reading digits in pairs stays within the text.
 */
#include "engine/crypto/Hex.h"

namespace engine {
namespace {

constexpr std::string_view Digits = "0123456789abcdef";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Negative, because 0 to 15 are all real digit values.
    return -1;
}

}  // namespace

std::string Hex::Encode(ByteSpan bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0F]);
    }
    return text;
}

CryptoResult<Bytes> Hex::Decode(std::string_view text) {
    if (text.size() % 2 != 0) {
        return CryptoResult<Bytes>::Failure(CryptoError::MalformedHex, "hex text has an odd length");
    }
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = DigitValue(text[i]);
        int low = DigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            // The position is that of the pair, not the digit: "0g" reports 0.
            return CryptoResult<Bytes>::Failure(
                CryptoError::MalformedHex,
                "hex text has a non-hex character near position " + std::to_string(i));
        }
        // Both digits are known to be non-negative by now; "7f" gives 7 << 4 | 15 = 127.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return CryptoResult<Bytes>::Success(std::move(bytes));
}

}  // namespace engine
