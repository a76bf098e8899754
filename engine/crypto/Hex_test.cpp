/*
 * Checks Hex in both directions against fixed text, and that bad text is refused with the right
 * error.
 */
#include "engine/crypto/Hex.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Hex, WritesLowerCaseAndReadsEitherCase) {
    const Bytes bytes = {0x00, 0x7f, 0xab, 0xff};
    EXPECT_EQ(Hex::Encode(bytes), "007fabff");
    for (std::string_view text : {"007fabff", "007FABFF", "007fAbFf"}) {
        auto decoded = Hex::Decode(text);
        ASSERT_TRUE(decoded.Ok());
        EXPECT_EQ(decoded.Value(), bytes);
    }
}

TEST(Hex, RejectsOddLengthAndNonHex) {
    // "0x12" has an even length, so it is the 'x' in its first pair that fails, not the length
    // check.
    for (std::string_view text : {"abc", "0g", "0x12", " 1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Hex::Decode(text).Error(), CryptoError::MalformedHex);
        EXPECT_FALSE(Hex::Decode(text).Ok());
    }
}

}  // namespace
}  // namespace engine
