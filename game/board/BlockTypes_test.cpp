/*
 * Checks how kinds divide into categories, and the names and limits at both ends of the range.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/board/BlockTypes.h"

namespace quendle {
namespace {

TEST(BlockTypesTest, KindsSplitIntoBricksAndBlocksWithoutHitPoints) {
    std::map<BlockCategory, int> counts;
    // Runs one past the last kind, giving 37 values, which equals the sum of the five expected
    // counts: 26 + 7 + 1 + 1 + 2.
    for (int value = -1; value <= 35; ++value) {
        ++counts[BlockTypes::CategoryOf(static_cast<BlockType>(value))];
    }
    EXPECT_EQ(counts[BlockCategory::Brick], 26);
    EXPECT_EQ(counts[BlockCategory::Laser], 7);
    EXPECT_EQ(counts[BlockCategory::Randomizer], 1);
    EXPECT_EQ(counts[BlockCategory::Fixed], 1);
    EXPECT_EQ(counts[BlockCategory::None], 2);  // Empty and 35
    EXPECT_TRUE(BlockTypes::IsBrick(BlockType::UltimateBomb2By2));
    EXPECT_TRUE(BlockTypes::IsBrick(BlockType::LockableOpen));
    EXPECT_FALSE(BlockTypes::IsBrick(BlockType::SquareBlockFixed));
    EXPECT_TRUE(BlockTypes::IsLaser(BlockType::FullLaserRightRotate));
    EXPECT_FALSE(BlockTypes::IsPlaced(-1));
    EXPECT_FALSE(BlockTypes::IsPlaced(35));
    EXPECT_EQ(BlockTypes::NameOf(BlockType::Empty), "Empty");
    EXPECT_EQ(BlockTypes::NameOf(BlockType::UltimateBomb2By2), "UltimateBomb2By2");
    // The enumeration has int as its fixed underlying type, so casting an unlisted number such as
    // 35 is well defined.
    EXPECT_EQ(BlockTypes::NameOf(static_cast<BlockType>(35)), "");
}

}  // namespace
}  // namespace quendle
