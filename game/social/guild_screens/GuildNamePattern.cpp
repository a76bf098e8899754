#include "game/social/guild_screens/GuildNamePattern.h"

// GCC 12 warns of uninitialised members inside <regex>'s own automaton at -O1; the warning is
// about the library's code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

namespace quendle {

bool IsGuildText(const std::string& text) {
    static const std::regex pattern("^[a-zA-Z0-9 ]+$");
    return std::regex_match(text, pattern);
}

}  // namespace quendle

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
