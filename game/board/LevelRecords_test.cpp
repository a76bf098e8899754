/*
 * Checks the text form of records, the lookup order, the dropping of blocks and the refusal of
 * levels. SetUp makes a temporary resource folder and the fixture's own preferences current,
 * because the static functions under test reach both through globals. Tests place texts in either
 * one, call LevelRecords, and use the captured log to tell one refusal from another.
 */
#include "game/board/LevelRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"

namespace quendle {
namespace {

// Compared byte for byte after writing, so the key order and the lack of spaces matter.
constexpr const char* Example =
    R"({"level":12,"version":0,"blocks":[{"x":-4,"y":6,"type":0,"health":12},{"x":0,"y":9,"type":33,"health":0}]})";

class LevelRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(_root.Path());
        engine::Preferences::SetCurrent(&_preferences);
    }
    void TearDown() override {
        // The globals are cleared here because the fixture's members are destroyed after TearDown.
        engine::Preferences::SetCurrent(nullptr);
        engine::Resources::SetRoot({});
    }

    // The file goes under lower-case "levels" with ".json", while the name looked up is
    // "Levels/Level-n". A failed write marks the test failed but ends only this helper.
    void ShipResource(int level, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAllText(
            _root / "levels" / ("Level-" + std::to_string(level) + ".json"), text));
    }

    engine::Preferences _preferences;
    engine::TempFolder _root{"board-levels"};
    engine::LogCapture _log;
};

TEST_F(LevelRecordsTest, RecordReadsAndWritesBackByteForByte) {
    auto record = LevelRecords::Read(Example, 12);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->level, 12);
    ASSERT_EQ(record->blocks.size(), 2u);
    EXPECT_EQ(record->blocks[1], (BlockDTO{0, 9, BlockType::SquareBlockFixed, 0}));
    EXPECT_EQ(LevelRecords::Write(*record), Example);

    // Covers a negative position and kinds other than the plain brick; the text below holds kinds
    // as numbers, 31 and 8.
    const LevelDTO made{3, 0, {{3, 0, BlockType::SquareBrick2By2, 7}, {-1, 16, BlockType::Randomizer, 0}}};
    EXPECT_EQ(
        LevelRecords::Write(made),
        R"({"level":3,"version":0,"blocks":[{"x":3,"y":0,"type":31,"health":7},{"x":-1,"y":16,"type":8,"health":0}]})");
    // An empty optional is unequal to any record, so this also checks that the read succeeded.
    EXPECT_EQ(LevelRecords::Read(LevelRecords::Write(made), 3), made);
}

TEST_F(LevelRecordsTest, MissingKeysReadAsZeroAndAMissingBlockListAsAnEmptyLevel) {
    auto record = LevelRecords::Read(R"({"level":4})", 4);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (LevelDTO{4, 0, {}}));
    auto block = LevelRecords::Read(R"({"level":4,"blocks":[{"x":2}]})", 4);
    ASSERT_TRUE(block.has_value());
    // A missing type reads as 0, which is Brick, so a block with only an x becomes a brick with
    // health 0.
    EXPECT_EQ(block->blocks, (std::vector<BlockDTO>{{2, 0, BlockType::Brick, 0}}));
}

struct LookupCase {
    const char* name;
    // No value means the key or file is not there; an empty string means it is there without
    // content. The second case depends on this difference.
    std::optional<std::string> storedCopy;
    std::optional<std::string> resource;
    std::string expected;
};

TEST_F(LevelRecordsTest, LookupTakesTheDesignerCopyThenTheResourceThenTheEmptyText) {
    const LookupCase cases[] = {
        {"copy wins over resource", R"({"level":9})", R"({"level":7})", R"({"level":9})"},
        {"an empty copy still wins", "", R"({"level":7})", ""},
        {"resource without copy", std::nullopt, R"({"level":7})", R"({"level":7})"},
        {"copy without resource", R"({"level":9})", std::nullopt, R"({"level":9})"},
        {"neither", std::nullopt, std::nullopt, ""},
    };
    for (const LookupCase& lookup : cases) {
        // The cases share one fixture, so the copy and file of the case before must go first.
        _preferences.DeleteAll();
        // Removes the root folder itself too, so the resource is written from nothing.
        std::filesystem::remove_all(_root.Path());
        if (lookup.storedCopy) {
            _preferences.SetString("Level-7", *lookup.storedCopy);
        }
        if (lookup.resource) {
            ShipResource(7, *lookup.resource);
        }
        engine::Resources::SetRoot(_root.Path());  // forgets which names were reported missing
        EXPECT_EQ(LevelRecords::LookupText(7), lookup.expected) << lookup.name;
    }
    EXPECT_EQ(LevelRecords::PreferenceKey(12), "Level-12");
    EXPECT_EQ(LevelRecords::ResourceName(12), "Levels/Level-12");
}

TEST_F(LevelRecordsTest, StoredCopyPlaysByItsOwnLevelField) {
    // The two records differ in level, position, kind and health, so the result shows which one
    // was read.
    ShipResource(7, R"({"level":7,"version":0,"blocks":[{"x":0,"y":0,"type":0,"health":7}]})");
    _preferences.SetString("Level-7",
                           R"({"level":30,"version":0,"blocks":[{"x":1,"y":2,"type":13,"health":3}]})");
    auto record = LevelRecords::LoadForPlay(7);
    ASSERT_TRUE(record.has_value());
    // Asked for 7 but holding 30: the lookup number does not overwrite the record's field.
    EXPECT_EQ(record->level, 30);
    EXPECT_EQ(record->blocks, (std::vector<BlockDTO>{{1, 2, BlockType::FullCircleBrick, 3}}));
}

TEST_F(LevelRecordsTest, RecordsAreTakenAsTheyStandButUnbuildableKindsAreDroppedWithOneLine) {
    const std::string text =
        R"({"level":5,"version":0,"blocks":[{"x":9,"y":30,"type":0,"health":2},{"x":9,"y":30,"type":24,"health":2},)"
        R"({"x":0,"y":0,"type":40,"health":1},{"x":1,"y":1,"type":-1,"health":0},{"x":2,"y":2,"type":5,"health":0}]})";
    // The two dropped blocks, kinds 40 and -1, stand before the last one, so the expected list
    // also shows that the rest keep their order. The first two share a cell and both stay.
    auto record = LevelRecords::Read(text, 5);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->blocks, (std::vector<BlockDTO>{{9, 30, BlockType::Brick, 2},
                                                     {9, 30, BlockType::Bomb, 2},
                                                     {2, 2, BlockType::HorizontalLaser, 0}}));
    // Two drops are below the limit of eight names, so both are named and no dots follow.
    EXPECT_EQ(
        _log.Count(
            "Level 5: skipped 2 block(s) of a kind without a template: type 40 at (0, 0), type -1 at (1, 1)"),
        1);
}

TEST_F(LevelRecordsTest, UnplayableLevelsAreRefusedWithTheirReason) {
    // Kind 33 can be placed but is no brick, so the block survives Read and the brick check
    // refuses the level.
    ShipResource(2, R"({"level":2,"version":0,"blocks":[{"x":0,"y":0,"type":33,"health":0}]})");
    // Cut off inside a block, so the parse fails instead of giving an empty level.
    ShipResource(3, R"({"level":3,"blocks":[{"x":0,)");
    EXPECT_FALSE(LevelRecords::LoadForPlay(1).has_value());
    EXPECT_TRUE(_log.Contains(engine::LogType::Warning, "Level 1 has no record"));
    EXPECT_FALSE(LevelRecords::LoadForPlay(2).has_value());
    EXPECT_TRUE(_log.Contains(engine::LogType::Error, "Level 2: the record has no brick; it is not played"));
    EXPECT_FALSE(LevelRecords::LoadForPlay(3).has_value());
    EXPECT_TRUE(_log.Contains(engine::LogType::Error, "Level 3: the record does not read ("));
    // Read's line is the only one; LoadForPlay adds none after a failed read.
    EXPECT_EQ(_log.Count("Level 3"), 1);
    // The designer still opens a record without bricks.
    EXPECT_TRUE(LevelRecords::Read(LevelRecords::LookupText(2), 2).has_value());
}

}  // namespace
}  // namespace quendle
