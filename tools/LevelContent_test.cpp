/*
 * Checks the shipped campaign records against the content rules, the generator and a simulated
 * perfect game. The fixture sets up the resource path and loads how far each kind reaches from its
 * anchor cell, which the layout and play checks share. The first test goes through each record and
 * then compares averages over windows of levels, the second plays each level, and the third looks
 * at the campaign as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"
#include "tools/LevelContentRules.h"
#include "tools/LevelGenerator.h"

namespace quendle {
namespace {

// What one level adds to the difficulty check at the end of the first test. The share is a
// fraction of the level's blocks, from 0 to 1.
struct LevelFigures {
    long long totalHealth = 0;
    double specialShare = 0.0;
};

// Every shipped campaign record, read as the game reads it: through the built-in resource path,
// with no designer copy stored.
class ShippedLevelsTest : public ::testing::Test {
protected:
    // The offsets are filled here for both the overlap check and the simulated play. An offset of
    // 0,0 covers one cell, and 1,1 covers two by two.
    void SetUp() override {
        engine::Preferences::SetCurrent(&_preferences);
        engine::Resources::SetRoot({});
        for (const BlockTemplate& block : BlockTemplates::LoadFromResources()) {
            _settleOffsets[block.type] = block.settleTilesOffset;
        }
    }
    // The current preferences point at a member of this fixture, so the pointer is cleared before
    // that member is destroyed.
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }

    engine::Preferences _preferences;
    std::map<BlockType, BoardCell> _settleOffsets;
};

TEST_F(ShippedLevelsTest, EveryRecordKeepsTheContentRules) {
    engine::LogCapture log;
    // Checked before the loop because blocks look up their offset with at(), which throws for a
    // kind that has none.
    ASSERT_EQ(_settleOffsets.size(), 36u);
    std::vector<LevelFigures> figures;
    for (int level = 1; level <= LevelContentRules::LevelCount; ++level) {
        const std::string text = LevelRecords::LookupText(level);
        ASSERT_FALSE(text.empty()) << "level " << level << " is not shipped";
        // The text is parsed twice: strictly here, where a malformed record gives an error, and
        // then through the game's own reader. The two must agree, which shows that the reader
        // dropped nothing. An empty result from the reader never equals a record, so a refused
        // text fails there too.
        const auto strict = engine::RecordJson::FromText<LevelDTO>(text);
        ASSERT_TRUE(strict.Ok()) << "level " << level << ": " << strict.Error();
        const LevelDTO& record = *strict;
        ASSERT_EQ(LevelRecords::Read(text, level), record) << "level " << level << " lost blocks on reading";
        // The shipped text must match the generator's default output character for character. A
        // change to the generator's dials, or to the number or order of its random draws,
        // therefore needs the shipped files written again.
        EXPECT_EQ(text, LevelRecords::Write(LevelGenerator::Generate(level)))
            << "level " << level << " differs from what the generator makes";
        EXPECT_EQ(record.level, level);
        EXPECT_EQ(record.version, 0);
        EXPECT_GE(LevelRecords::BrickCount(record), 1) << "level " << level;

        const auto health = LevelContentRules::BrickHealth(level);
        std::set<BoardCell> occupied;
        LevelFigures figure;
        int specials = 0;
        for (const BlockDTO& block : record.blocks) {
            const std::string where = "level " + std::to_string(level) + " block at " +
                                      std::to_string(block.x) + "," + std::to_string(block.y);
            ASSERT_TRUE(BlockTypes::IsPlaced(static_cast<int>(block.type))) << where;
            EXPECT_LE(LevelContentRules::UnlockLevel(block.type), level)
                << where << " comes before its unlock";
            const BoardCell offset = _settleOffsets.at(block.type);
            EXPECT_TRUE(BoardGrid::Fits({block.x, block.y}, offset)) << where << " leaves the grid";
            for (const BoardCell cell : BoardGrid::CoveredCells({block.x, block.y}, offset)) {
                // insert reports false in second when the cell is already in the set, which means
                // an earlier block of this level covers it.
                EXPECT_TRUE(occupied.insert(cell).second)
                    << where << " overlaps at " << cell.x << "," << cell.y;
            }
            if (BlockTypes::IsBrick(block.type)) {
                EXPECT_GE(block.health, health.min) << where;
                EXPECT_LE(block.health, health.max) << where;
                figure.totalHealth += block.health;
            } else {
                EXPECT_EQ(block.health, 0) << where;
            }
            specials += LevelContentRules::IsSpecial(block.type) ? 1 : 0;
        }
        EXPECT_LE(static_cast<int>(occupied.size()), LevelContentRules::MaxOccupiedCells)
            << "level " << level;
        // Both counts are whole numbers, so they are converted before dividing: 3 specials among
        // 12 blocks give 0.25, where integer division would give 0.
        figure.specialShare = static_cast<double>(specials) / static_cast<double>(record.blocks.size());
        // One entry is added per level, in order, so level N is found at index N - 1 below.
        figures.push_back(figure);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;

    // Difficulty rises: over windows of 100 levels, the bricks' total hit points and the share
    // of special blocks grow from each window to the next.
    constexpr int Window = 100;
    // Starting from zero makes the first window pass as long as its averages are above zero.
    double previousHealth = 0.0;
    double previousShare = 0.0;
    // The 1200 levels make twelve full windows. The inner loop has no check of its own for the end
    // of the figures, so LevelCount must stay a multiple of Window.
    for (int start = 0; start < LevelContentRules::LevelCount; start += Window) {
        double health = 0.0;
        double share = 0.0;
        for (int index = start; index < start + Window; ++index) {
            health += static_cast<double>(figures[static_cast<std::size_t>(index)].totalHealth) / Window;
            share += figures[static_cast<std::size_t>(index)].specialShare / Window;
        }
        EXPECT_GT(health, previousHealth) << "levels " << start + 1 << " to " << start + Window;
        EXPECT_GT(share, previousShare) << "levels " << start + 1 << " to " << start + Window;
        previousHealth = health;
        previousShare = share;
    }
}

// Plays a record as a perfect player would: every brick that has come down into the playing area
// is destroyed before each step, and then the field steps down as it does in play: a fixed block
// never moves and holds back whatever stands on it, and so on up the stack. True when every brick
// is gone within `steps` steps.
bool PerfectPlayClearsTheField(const LevelDTO& record, const std::map<BlockType, BoardCell>& offsets,
                               int steps) {
    struct Block {
        BoardCell anchor;
        BoardCell offset;
        BlockType type;
    };
    std::vector<Block> blocks;
    for (const BlockDTO& block : record.blocks) {
        blocks.push_back({{block.x, block.y}, offsets.at(block.type), block.type});
    }
    // Blocks that move sideways are never held back in this simulation, whatever lies under them.
    const auto moving = [](BlockType type) {
        return type == BlockType::SquareBrickHorizontalMove ||
               type == BlockType::FullCircleBrickHorizontalMove;
    };
    // The field is looked at steps + 1 times with a move after each look. With steps at 3, a brick
    // may come down three rows and still be counted as cleared at the last look.
    for (int step = 0; step <= steps; ++step) {
        // Only the anchor row counts, so a larger brick goes as soon as its anchor is in the
        // playing area. Blocks that are not bricks stay on the field and can still be held and
        // hold others.
        std::erase_if(blocks, [](const Block& block) {
            return BlockTypes::IsBrick(block.type) && block.anchor.y <= BoardGrid::LastPlayRow;
        });
        if (std::none_of(blocks.begin(), blocks.end(),
                         [](const Block& b) { return BlockTypes::IsBrick(b.type); })) {
            return true;
        }
        // Goes from the bottom up, because whether a block is held depends on those beneath it
        // being settled first. It is sorted again at each step, since held blocks stay put while
        // others come down past their rows.
        std::sort(blocks.begin(), blocks.end(),
                  [](const Block& a, const Block& b) { return a.anchor.y < b.anchor.y; });
        // Cells of the blocks that stay where they are in this step. With a fixed block in row 12
        // and blocks in rows 13 and 14 of the same column, row 12 holds 13, which in turn holds
        // 14.
        std::set<BoardCell> held;
        for (Block& block : blocks) {
            bool holds = block.type == BlockType::SquareBlockFixed;
            // Looks under the whole width of the block, and one held cell is enough. A block
            // anchored at column 2 with an offset of 1 is stopped by a held cell under column 2 or
            // 3.
            for (int x = block.anchor.x;
                 !holds && !moving(block.type) && x <= block.anchor.x + block.offset.x; ++x) {
                holds = held.contains({x, block.anchor.y - 1});
            }
            if (holds) {
                // All covered cells are added, not just the anchor, so that a block resting on the
                // upper row of a larger one finds it.
                for (const BoardCell cell : BoardGrid::CoveredCells(block.anchor, block.offset)) {
                    held.insert(cell);
                }
            } else {
                --block.anchor.y;
            }
        }
    }
    return false;
}

TEST_F(ShippedLevelsTest, APerfectPlayerCanWinEveryLevel) {
    // Stuck levels are collected rather than failing at the first, so the message can tell how
    // many there are.
    std::vector<int> stuck;
    for (int level = 1; level <= LevelContentRules::LevelCount; ++level) {
        const auto record = LevelRecords::Read(LevelRecords::LookupText(level), level);
        ASSERT_TRUE(record.has_value()) << level;
        // As many steps as a block that nothing holds needs to come from the top row to the bottom
        // one.
        if (!PerfectPlayClearsTheField(*record, _settleOffsets, BoardGrid::LastRow - BoardGrid::FirstRow)) {
            stuck.push_back(level);
        }
    }
    EXPECT_TRUE(stuck.empty()) << stuck.size()
                               << " levels keep a brick above the playing area for good, the first "
                               << stuck.front();
}

TEST_F(ShippedLevelsTest, EveryKindAppearsSomewhereAndTheContentStaysSmall) {
    std::set<BlockType> seen;
    std::uintmax_t bytes = 0;
    for (int level = 1; level <= LevelContentRules::LevelCount; ++level) {
        const auto path = engine::Resources::Find(LevelRecords::ResourceName(level));
        ASSERT_TRUE(path.has_value()) << level;
        bytes += std::filesystem::file_size(*path);
        const auto record = LevelRecords::Read(LevelRecords::LookupText(level), level);
        ASSERT_TRUE(record.has_value()) << level;
        for (const BlockDTO& block : record->blocks) {
            seen.insert(block.type);
        }
    }
    // A set keeps each kind once, so its size is the number of different kinds used in the whole
    // campaign.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(BlockTypes::PlacedCount));
    // The limit is 4,194,304 bytes for all records together, or about 3,495 bytes per level on
    // average.
    EXPECT_LT(bytes, 4u * 1024u * 1024u);
    // No record may follow the last level, so a leftover file for level 1201 fails here.
    EXPECT_FALSE(
        engine::Resources::Find(LevelRecords::ResourceName(LevelContentRules::LevelCount + 1)).has_value());
}

}  // namespace
}  // namespace quendle
