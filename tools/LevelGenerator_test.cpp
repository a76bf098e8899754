/*
 * Checks that generation is repeatable, both through written files and through records made in
 * memory.
 */
#include "tools/LevelGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/testing/TempFolder.h"
#include "game/board/LevelRecords.h"

namespace quendle {
namespace {

class LevelGeneratorTest : public ::testing::Test {
protected:
    engine::TempFolder _root{"level-generator"};
};

// Compares the two runs with each other and with a direct call, so a level written after others
// must equal the same level made alone. The missing file for level 61 shows that the count is the
// last level written.
TEST_F(LevelGeneratorTest, GeneratingTwiceWritesIdenticalFiles) {
    ASSERT_TRUE(LevelGenerator::WriteAll(_root / "first", 60));
    ASSERT_TRUE(LevelGenerator::WriteAll(_root / "second", 60));
    for (int level = 1; level <= 60; ++level) {
        const auto first = engine::Files::ReadAllText(_root / "first" / LevelGenerator::FileName(level));
        const auto second = engine::Files::ReadAllText(_root / "second" / LevelGenerator::FileName(level));
        ASSERT_TRUE(first && second) << level;
        EXPECT_EQ(*first, *second) << level;
        EXPECT_EQ(*first, LevelRecords::Write(LevelGenerator::Generate(level))) << level;
    }
    EXPECT_FALSE(engine::Files::Exists(_root / "first" / LevelGenerator::FileName(61)));
}

TEST(LevelGeneratorSeedTest, ALevelDependsOnTheSeedAndItsNumberOnly) {
    EXPECT_EQ(LevelGenerator::Generate(500), LevelGenerator::Generate(500));
    EXPECT_NE(LevelGenerator::Generate(500), LevelGenerator::Generate(500, LevelGenerator::DefaultSeed + 1));
    // Compares only the blocks, because the records already differ in their level numbers. Above,
    // the level is the same, so whole records can be compared.
    EXPECT_NE(LevelGenerator::Generate(500).blocks, LevelGenerator::Generate(501).blocks);
}

}  // namespace
}  // namespace quendle
