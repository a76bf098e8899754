/*
 * Checks the derivation against published vectors, then its behaviour across block boundaries,
 * with bad parameters and with empty input. Results are tested with ASSERT before Value() is read,
 * because reading the value of a failure aborts the whole test program.
 */
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

struct DerivationCase {
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    std::string_view expectedHex;
};

// RFC 6070, without the 16777216-iteration case (minutes under the sanitizers, no added coverage).
TEST(Pbkdf2, MatchesRfc6070) {
    using namespace std::string_literals;
    // The 25-byte case needs a second 20-byte SHA-1 block, and the 16-byte one cuts a block short.
    // The s suffix keeps the embedded zero bytes: "pass\0word"s has 9 characters, while a plain
    // literal would end at "pass".
    const DerivationCase cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const DerivationCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.iterations) + " iterations, " + std::to_string(c.length) + " bytes");
        auto key = Pbkdf2::HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.Ok()) << key.Message();
        EXPECT_EQ(Hex::Encode(key.Value()), c.expectedHex);
    }
}

TEST(Pbkdf2, LongerOutputExtendsTheShorterOne) {
    // 48 bytes (a 32-byte key and a 16-byte IV) spans three SHA-1 blocks; its start is the 20-byte output.
    auto shortKey = Pbkdf2::HmacSha1(AsBytes("password"), AsBytes("salt"), 1000, 20);
    auto longKey = Pbkdf2::HmacSha1(AsBytes("password"), AsBytes("salt"), 1000, 48);
    ASSERT_TRUE(shortKey.Ok() && longKey.Ok());
    ASSERT_EQ(longKey.Value().size(), 48u);
    // Each block is derived on its own from its index, so asking for 48 bytes (20 + 20 + 8) must
    // not change the first 20.
    EXPECT_EQ(Bytes(longKey.Value().begin(), longKey.Value().begin() + 20), shortKey.Value());
}

TEST(Pbkdf2, RefusesOutOfRangeParameters) {
    struct BadCase {
        int iterations;
        std::size_t length;
    };
    // Each case breaks one parameter and keeps the other valid, so a refusal can be traced to a
    // single check.
    for (BadCase c : {BadCase{0, 20}, BadCase{-1, 20}, BadCase{1, 0}}) {
        auto key = Pbkdf2::HmacSha1(AsBytes("password"), AsBytes("salt"), c.iterations, c.length);
        ASSERT_FALSE(key.Ok());
        EXPECT_EQ(key.Error(), CryptoError::InvalidParameter);
        EXPECT_FALSE(key.Message().empty());
    }
}

TEST(Pbkdf2, AcceptsEmptyPasswordAndSalt) {
    // Default spans have a null data pointer, so this covers the replacement address used for
    // empty input.
    auto key = Pbkdf2::HmacSha1({}, {}, 1, 20);
    ASSERT_TRUE(key.Ok()) << key.Message();
    EXPECT_EQ(Hex::Encode(key.Value()), "1e437a1c79d75be61e91141dae20affc4892cc99");
}

}  // namespace
}  // namespace engine
