#pragma once

#include <string>

namespace quendle {

// The patterns the popups check typed text against.
class TextPatterns final {
public:
    // "^[a-zA-Z0-9]+$".
    static bool IsNickname(const std::string& text);
    // A name of word characters, hyphens and dots; "@"; a bracketed dotted IP prefix or
    // dot-terminated labels; a 2-to-4-letter or 1-to-3-digit end; an optional closing bracket.
    static bool IsEmail(const std::string& text);
};

}  // namespace quendle
