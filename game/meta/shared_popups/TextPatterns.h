#pragma once

#include <cstddef>
#include <string>

namespace quendle {

// The patterns the popups check typed text against.
class TextPatterns final {
public:
    // The longest address mail takes: a path of 256 octets less its angle brackets. The e-mail
    // field stops there, and a longer text is refused before the pattern runs, whose matcher
    // recurses once per character and would run out of stack on a long enough text.
    static constexpr std::size_t MaxEmailLength = 254;

    // "^[a-zA-Z0-9]+$".
    static bool IsNickname(const std::string& text);
    // At most MaxEmailLength bytes of: a name of word characters, hyphens and dots; "@"; a
    // bracketed dotted IP prefix or dot-terminated labels; a 2-to-4-letter or 1-to-3-digit end;
    // an optional closing bracket.
    static bool IsEmail(const std::string& text);
};

}  // namespace quendle
