#pragma once

#include <string>
#include <string_view>

namespace engine {

// The engine's URL escaping of query values and chat text. Escaping writes the text's bytes one
// by one: a space becomes "+"; a byte below 0x20 or above 0x7E, and each of the characters
// @&;:<>=?"'/\!#%+$,{}|^[]` becomes "%" and two lower-case hexadecimal digits; every other byte
// stays. Unescaping turns "+" into a space and "%" with two hexadecimal digits (either case) into
// that byte; a "%" without two digits after it stays as it is.
class UrlEscape final {
public:
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
};

}  // namespace engine
