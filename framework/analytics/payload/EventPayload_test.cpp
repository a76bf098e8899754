/*
 * Checks the readers with texts on both sides of what they accept, and the pair readers with odd
 * counts, reserved names and repeats.
 */
#include "framework/analytics/payload/EventPayload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvo {
namespace {

TEST(EventPayloadTest, FlagsAndNumbersReadAsTheFrameworkWritesThemAndNothingElse) {
    EXPECT_EQ(EventPayload::ReadBool("True"), true);
    EXPECT_EQ(EventPayload::ReadBool("fAlSe"), false);
    EXPECT_EQ(EventPayload::ReadBool("1"), std::nullopt);
    EXPECT_EQ(EventPayload::ReadBool(""), std::nullopt);
    EXPECT_EQ(EventPayload::ReadInteger(" 37 "), 37);
    EXPECT_EQ(EventPayload::ReadInteger("+5"), 5);
    EXPECT_EQ(EventPayload::ReadInteger("3.5"), std::nullopt);
    // One above the 32-bit maximum, so the range check refuses it although it reads as a 64-bit
    // integer.
    EXPECT_EQ(EventPayload::ReadInt32("2147483648"), std::nullopt);
    EXPECT_EQ(EventPayload::ReadDouble("0.015"), 0.015);
    EXPECT_EQ(EventPayload::ReadDouble("4,99"), std::nullopt);
    EXPECT_EQ(EventPayload::ReadFloat("4.99"), 4.99f);
    EXPECT_EQ(EventPayload::ReadFloat("abc"), std::nullopt);
}

TEST(EventPayloadTest, PairsEndOnAValueAndUniquePairsRefuseARepeatedName) {
    const std::vector<std::string> items{"1", "2", "a", "x", "b", "y"};
    EXPECT_EQ(EventPayload::Pairs(items, 2)->size(), 2u);
    // From index 2 on only "a" is left, a name without a value.
    EXPECT_EQ(EventPayload::Pairs({"1", "2", "a"}, 2), std::nullopt);
    EXPECT_EQ(EventPayload::UniquePairs(items, 2, {"a"}), std::nullopt);
    // The repeat is among the pairs themselves, with no name reserved.
    EXPECT_EQ(EventPayload::UniquePairs({"e", "a", "x", "a", "y"}, 1), std::nullopt);
    // Starting at the end gives a present but empty list, so an event without pairs is valid.
    EXPECT_EQ(EventPayload::UniquePairs({"e"}, 1)->size(), 0u);
}

}  // namespace
}  // namespace norvo
