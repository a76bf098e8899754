/*
 * Converts text to and from the engine's URL form one byte at a time, without looking at character
 * encoding. Malformed escapes are kept as text, so unescaping has no failure result.
 */
#include "engine/net/UrlEscape.h"

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr std::string_view HexDigits = "0123456789abcdef";

bool NeedsEscape(unsigned char byte) {
    // Multi-byte UTF-8 is escaped byte by byte: "é" becomes "%c3%a9". '~' is 0x7E and stays.
    return byte < 0x20 || byte > 0x7E || Reserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string UrlEscape::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '+';
        } else if (NeedsEscape(byte)) {
            out += '%';
            out += HexDigits[byte >> 4];
            out += HexDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

std::string UrlEscape::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // The bound keeps both digits inside the text: in "%41" at index 0, 2 < 3 holds, while
        // "%4" fails it. A failed decode, as with "%zz", falls through and keeps the '%'.
        if (c == '%' && i + 2 < text.size()) {
            if (const auto byte = Hex::Decode(text.substr(i + 1, 2))) {
                out += static_cast<char>(byte.Value()[0]);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
