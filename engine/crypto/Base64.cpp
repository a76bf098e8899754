/*
 * Converts bytes to padded Base64 text and back, three bytes to four characters at a time through
 * a 24-bit group. Encoding indexes the alphabet by six-bit value, and decoding looks characters up
 * in a reverse table built from that same alphabet at compile time, so the two directions cannot
 * drift apart. Decoding returns at the first bad character, and a failure carries no partial
 * bytes.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverseTable() {
    std::array<int, 256> table{};
    for (int& entry : table) {
        // Zero is the value of 'A', so characters outside the alphabet need a negative mark. '='
        // keeps it too, which is how misplaced padding gets caught in Decode.
        entry = -1;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> Reverse = MakeReverseTable();

CryptoResult<Bytes> Malformed(std::string message) {
    return CryptoResult<Bytes>::Failure(CryptoError::MalformedBase64, std::move(message));
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                              static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        text.push_back(Alphabet[group >> 18 & 0x3F]);
        text.push_back(Alphabet[group >> 12 & 0x3F]);
        text.push_back(Alphabet[group >> 6 & 0x3F]);
        text.push_back(Alphabet[group & 0x3F]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero. For "f" (0x66) the top six bits are 25, 'Z', and
        // the next six are 32, 'g', giving "Zg==".
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        text.push_back(Alphabet[group >> 18 & 0x3F]);
        text.push_back(Alphabet[group >> 12 & 0x3F]);
        text.push_back(rest == 2 ? Alphabet[group >> 6 & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

CryptoResult<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Malformed("Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // Reading the last but one character is in range, since a non-empty text has at least 4
        // characters here.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::size_t dataChars = lastGroup ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // The shift also runs for padding places, so the data bits always end up at the top of
            // the 24.
            group <<= 6;
            if (j >= dataChars) {
                continue;
            }
            int value = Reverse[static_cast<unsigned char>(text[i + j])];
            // In "====" padding is 2, so the first two '=' are still looked up as data and fail
            // here.
            if (value < 0) {
                return Malformed("Base64 text has an invalid character at position " + std::to_string(i + j));
            }
            group |= static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (dataChars > 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (dataChars > 3) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return CryptoResult<Bytes>::Success(std::move(bytes));
}

}  // namespace engine
