// The support popup's e-mail check (TextPatterns::IsEmail), which reads what the player types.
// An accepted text is at most the longest address, has one "@" and only the characters the
// pattern names; a text past the longest address is refused whatever it holds, also one long
// enough to run the pattern's matcher out of stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/meta/shared_popups/TextPatterns.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool IsAddressCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           c == '_' || c == '-' || c == '.' || c == '@' || c == '[' || c == ']';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (quendle::TextPatterns::IsEmail(text)) {
        FUZZ_CHECK(text.size() <= quendle::TextPatterns::MaxEmailLength, "an over-long address was taken");
        std::size_t ats = 0;
        for (const char c : text) {
            FUZZ_CHECK(IsAddressCharacter(c),
                       "an address with a character the pattern does not name: " + text);
            ats += c == '@' ? 1 : 0;
        }
        FUZZ_CHECK(ats == 1, "an address without exactly one \"@\": " + text);
    }
    if (!text.empty()) {
        std::string repeated;
        while (repeated.size() <= 60'000) {
            repeated += text;
        }
        FUZZ_CHECK(!quendle::TextPatterns::IsEmail(repeated), "an over-long text was taken");
    }
    return 0;
}
