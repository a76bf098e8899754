#include "engine/crypto/Utf16Le.h"

#include <gtest/gtest.h>

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

struct ConversionCase {
    std::string_view utf8;
    std::string_view utf16leHex;
};

// One, two, three and four UTF-8 bytes per code point; the last needs a surrogate pair.
constexpr ConversionCase Cases[] = {
    {"", ""},
    {"A", "4100"},
    {"\xC3\xA9", "e900"},              // U+00E9
    {"\xE2\x82\xAC", "ac20"},          // U+20AC
    {"\xEF\xBF\xBF", "ffff"},          // U+FFFF, the last one-unit code point
    {"\xF0\x9F\x98\x80", "3dd800de"},  // U+1F600
    {"\xF4\x8F\xBF\xBF", "ffdbffdf"},  // U+10FFFF
    {"Hi \xE2\x82\xAC!", "480069002000ac202100"},
};

TEST(Utf16Le, ConvertsBothWays) {
    for (const ConversionCase& c : Cases) {
        SCOPED_TRACE(c.utf16leHex);
        auto encoded = Utf16Le::Encode(c.utf8);
        ASSERT_TRUE(encoded.Ok()) << encoded.Message();
        EXPECT_EQ(Hex::Encode(encoded.Value()), c.utf16leHex);
        auto decoded = Utf16Le::Decode(Hex::Decode(c.utf16leHex).Value());
        ASSERT_TRUE(decoded.Ok()) << decoded.Message();
        EXPECT_EQ(decoded.Value(), c.utf8);
    }
}

TEST(Utf16Le, RejectsIllFormedUtf8) {
    constexpr std::string_view Bad[] = {
        "\x80",              // continuation without a lead
        "\xC3",              // truncated two-byte form
        "\xE2\x82",          // truncated three-byte form
        "a\xF0\x9F\x98",     // truncated four-byte form at the end
        "\xC3\x28",          // lead followed by a non-continuation
        "\xC0\x80",          // overlong NUL
        "\xE0\x80\xAF",      // overlong "/"
        "\xED\xA0\x80",      // encoded high surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (std::string_view text : Bad) {
        SCOPED_TRACE(Hex::Encode(AsBytes(text)));
        auto encoded = Utf16Le::Encode(text);
        ASSERT_FALSE(encoded.Ok());
        EXPECT_EQ(encoded.Error(), CryptoError::InvalidUtf8);
    }
}

TEST(Utf16Le, RejectsIllFormedUtf16) {
    constexpr std::string_view Bad[] = {
        "41",            // odd byte count
        "410042",        // odd byte count after whole units
        "00d8",          // high surrogate at the end
        "00d84100",      // high surrogate followed by a letter
        "00dc",          // low surrogate alone
        "00dc00d8",      // pair in the wrong order
        "3dd83dd800de",  // two highs, then a low
    };
    for (std::string_view hex : Bad) {
        SCOPED_TRACE(hex);
        auto decoded = Utf16Le::Decode(Hex::Decode(hex).Value());
        ASSERT_FALSE(decoded.Ok());
        EXPECT_EQ(decoded.Error(), CryptoError::InvalidUtf16);
    }
}

}  // namespace
}  // namespace engine
