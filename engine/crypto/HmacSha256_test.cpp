/*
 * Checks Compute against published vectors, then checks that Verify accepts the right MAC and
 * refuses a changed message, a shortened MAC and a changed one.
 */
#include "engine/crypto/HmacSha256.h"

#include <gtest/gtest.h>

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

struct MacCase {
    Bytes key;
    std::string data;
    std::string_view expectedHex;
};

// RFC 4231 test cases 1, 2 and 6 (short key, text key, key longer than the block).
TEST(HmacSha256, MatchesRfc4231) {
    // The 131-byte key is longer than SHA-256's 64-byte block, so HMAC hashes it first.
    const MacCase cases[] = {
        {Bytes(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {ToBytes("Jefe"), "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const MacCase& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Hex::Encode(HmacSha256::Compute(c.key, AsBytes(c.data))), c.expectedHex);
    }
}

TEST(HmacSha256, VerifyRejectsAnyChangedOrTruncatedMac) {
    const Bytes key = ToBytes("key");
    const auto mac = HmacSha256::Compute(key, AsBytes("message"));
    EXPECT_TRUE(HmacSha256::Verify(key, AsBytes("message"), mac));
    EXPECT_FALSE(HmacSha256::Verify(key, AsBytes("messagE"), mac));
    // These 31 bytes are a correct prefix, so only the length check can refuse them.
    EXPECT_FALSE(HmacSha256::Verify(key, AsBytes("message"), ByteSpan(mac).first(31)));
    Bytes changed(mac.begin(), mac.end());
    // Flips one bit in the last byte, so a comparison that stopped early would wrongly accept it.
    changed.back() ^= 0x01;
    EXPECT_FALSE(HmacSha256::Verify(key, AsBytes("message"), changed));
}

}  // namespace
}  // namespace engine
