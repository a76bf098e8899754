#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

TEST(SecureRandom, GivesTheAskedCountAndFreshBytesEachTime) {
    EXPECT_TRUE(SecureRandom::Generate(0).Value().empty());
    auto first = SecureRandom::Generate(32);
    auto second = SecureRandom::Generate(32);
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_EQ(first.Value().size(), 32u);
    EXPECT_NE(first.Value(), second.Value());
}

TEST(SecureRandom, FillCoversTheWholeBuffer) {
    // A fill that stopped short would leave the zeros the buffer starts with; random bytes are zero
    // one time in 256.
    std::array<std::uint8_t, 4096> buffer{};
    ASSERT_TRUE(SecureRandom::Fill(buffer));
    int zeros = 0;
    int zerosInTail = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        zeros += buffer[i] == 0;
        zerosInTail += i >= buffer.size() - 64 && buffer[i] == 0;
    }
    EXPECT_LT(zeros, 64);
    EXPECT_LT(zerosInTail, 8);
}

}  // namespace
}  // namespace engine
