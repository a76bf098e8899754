/*
 * Appends strings and floating-point numbers to a caller's buffer as JSON text; what the buffer
 * already holds stays in front. Strings are walked once, byte by byte for ASCII and a whole
 * sequence at a time for valid UTF-8, which is copied unescaped. Both number forms share one
 * template, so float and double differ only in the type whose shortest digits are sought. No state
 * is kept between calls.
 */
#include "engine/json/JsonText.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at the start of text, or 0 when it is not one.
size_t ValidSequenceLength(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // Bytes 80 to BF only continue a sequence, and C0 and C1 could only start overlong forms, so a
    // lead below C2 is refused.
    size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || text.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F)) {
        return 0;
    }
    return length;
}

// The type must stay as the caller gave it: 0.1f gives 0.1, but widened to double it would give
// 0.10000000149011612.
template <class T>
void AppendShortest(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0 && std::signbit(value)) {
        // "-0" would read back as the integer 0 and lose the sign.
        out += "-0.0";
        return;
    }
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t length = ValidSequenceLength(text.substr(i));
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // One byte is skipped, not the length its lead promised, so a good character right
                // after a broken one survives: FF C3 followed by a space gives two replacements
                // and the space.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void JsonText::AppendFloat(std::string& out, float value) {
    AppendShortest(out, value);
}

void JsonText::AppendDouble(std::string& out, double value) {
    AppendShortest(out, value);
}

}  // namespace engine
