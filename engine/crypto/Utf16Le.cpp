/*
 * Converts strictly between UTF-8 and little-endian UTF-16, refusing ill-formed input instead of
 * substituting characters. Each direction reads one code point at a time, checks it and appends it
 * in the other form. The first bad sequence ends the conversion with its byte offset, and the
 * output built so far is dropped.
 */
#include "engine/crypto/Utf16Le.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Reads one code point at index, advancing it; false on any ill-formed sequence.
bool ReadUtf8(std::string_view text, std::size_t& index, char32_t& codePoint) {
    // The index must be inside the text. On failure it stays where it was, but codePoint may hold
    // a partial value.
    auto lead = static_cast<unsigned char>(text[index]);
    std::size_t extra = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++index;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        // The smallest code point that needs this length; anything lower is an overlong form. C0
        // 80 decodes to 0, below 0x80, and is refused.
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return false;
    }
    // The bytes left include the lead, so they must exceed extra: E2 82 at the end leaves 2 with
    // extra = 2 and fails.
    if (text.size() - index <= extra) {
        return false;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > MaxCodePoint || IsSurrogate(codePoint)) {
        return false;
    }
    index += extra + 1;
    return true;
}

// Low byte first: 0x20AC is written as AC 20.
void AppendUnit(Bytes& out, std::uint16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Expects a code point already checked by the caller. U+00E9 gives C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

CryptoResult<Bytes> Utf16Le::Encode(std::string_view utf8) {
    Bytes out;
    // Enough for any input: one UTF-8 byte gives at most two bytes here, and four give four.
    out.reserve(utf8.size() * 2);
    for (std::size_t index = 0; index < utf8.size();) {
        std::size_t start = index;
        char32_t c = 0;
        if (!ReadUtf8(utf8, index, c)) {
            return CryptoResult<Bytes>::Failure(CryptoError::InvalidUtf8,
                                                "ill-formed UTF-8 at byte " + std::to_string(start));
        }
        if (c < 0x10000) {
            AppendUnit(out, static_cast<std::uint16_t>(c));
        } else {
            c -= 0x10000;
            // U+1F600 leaves 0xF600, whose top ten bits 0x3D give D83D and low ten bits 0x200 give
            // DE00.
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 | c >> 10));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 | (c & 0x3FF)));
        }
    }
    return CryptoResult<Bytes>::Success(std::move(out));
}

CryptoResult<std::string> Utf16Le::Decode(ByteSpan utf16le) {
    if (utf16le.size() % 2 != 0) {
        return CryptoResult<std::string>::Failure(
            CryptoError::InvalidUtf16, "UTF-16 text has an odd byte count " + std::to_string(utf16le.size()));
    }
    auto unitAt = [&](std::size_t i) -> char32_t {
        return utf16le[i] | static_cast<char32_t>(utf16le[i + 1]) << 8;
    };
    std::string out;
    out.reserve(utf16le.size());
    for (std::size_t i = 0; i < utf16le.size(); i += 2) {
        char32_t unit = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the end falls
        // through to the error below.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 < utf16le.size()) {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own step, this passes both units of the pair.
                i += 2;
                continue;
            }
        }
        if (IsSurrogate(unit)) {
            return CryptoResult<std::string>::Failure(
                CryptoError::InvalidUtf16, "unpaired UTF-16 surrogate at byte " + std::to_string(i));
        }
        AppendUtf8(out, unit);
    }
    return CryptoResult<std::string>::Success(std::move(out));
}

}  // namespace engine
