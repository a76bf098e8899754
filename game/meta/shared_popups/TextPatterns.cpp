#include "game/meta/shared_popups/TextPatterns.h"

// GCC 12 warns of uninitialised members inside <regex>'s own automaton at -O1; the warning is
// about the library's code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

namespace quendle {

bool TextPatterns::IsNickname(const std::string& text) {
    static const std::regex pattern("^[a-zA-Z0-9]+$");
    return std::regex_match(text, pattern);
}

bool TextPatterns::IsEmail(const std::string& text) {
    if (text.size() > MaxEmailLength) {
        return false;
    }
    // std::regex refuses a range that starts at a class escape ("[\w-\.]"), so the hyphen is
    // escaped: the class still means word characters, hyphens and dots.
    static const std::regex pattern(
        R"(^([\w\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return std::regex_match(text, pattern);
}

}  // namespace quendle

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
