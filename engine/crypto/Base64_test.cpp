#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct VectorCase {
    std::string_view plain;
    std::string_view encoded;
};

// RFC 4648 section 10.
constexpr VectorCase Vectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, MatchesRfc4648Vectors) {
    for (const VectorCase& c : Vectors) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64::Encode(AsBytes(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.Ok()) << decoded.Message();
        EXPECT_EQ(ToText(decoded.Value()), c.plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    const std::string encoded = Base64::Encode(all);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.Value(), all);
}

TEST(Base64, RejectsMalformedText) {
    constexpr std::string_view Malformed[] = {
        "Zg",        // not a multiple of 4
        "Zg=",       // padding short
        "Zm9vY",     // one character over
        "Z===",      // padding too long
        "====",      // nothing but padding
        "=Zm9",      // padding first
        "Zg==Zg==",  // padding inside
        "Zm=v",      // padding inside a group
        "Zm9v!A==",  // outside the alphabet
        "Zm 9",      // white space is not skipped
        "Zm9-",      // URL-safe alphabet is not this one
        "Zm9\xC3",   // non-ASCII byte
    };
    for (std::string_view text : Malformed) {
        SCOPED_TRACE(text);
        auto decoded = Base64::Decode(text);
        ASSERT_FALSE(decoded.Ok());
        EXPECT_EQ(decoded.Error(), CryptoError::MalformedBase64);
    }
}

}  // namespace
}  // namespace engine
