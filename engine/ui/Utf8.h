#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8; malformed, overlong or surrogate sequences become U+FFFD, one per bad byte run,
// so untrusted text (chat, names) can never make the layout read past its input.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
