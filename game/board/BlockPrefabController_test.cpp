/*
 * Checks the template table through a started controller and the random kind choices through their
 * static draw functions. The table tests fill BlockPrefabs, run one frame so that Start builds the
 * index, and then query it. The frequency tests need no engine: they count 90 000 draws from a
 * seeded generator and compare the shares with the expected odds.
 */
#include "game/board/BlockPrefabController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BlockTypes.h"

namespace quendle {
namespace {

// The tag is what tells two templates of the same kind apart in the duplicate test.
BlockTemplate Template(BlockType type, std::string tag = {}) {
    BlockTemplate block;
    block.type = type;
    block.name = std::string(BlockTypes::NameOf(type));
    block.tag = std::move(tag);
    return block;
}

class BlockPrefabControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    BlockPrefabController& Controller(std::vector<BlockTemplate> templates) {
        auto& controller =
            engine.GetWorld().CreateObject("BlockPrefabController").AddComponent<BlockPrefabController>();
        // The list must be in place before the frame runs, because Start reads it there. An empty
        // list makes Start load the shipped templates instead.
        controller.BlockPrefabs = std::move(templates);
        engine.StepFrames(1);
        return controller;
    }
};

TEST_F(BlockPrefabControllerTest, TemplatesAreFoundByKindAndAMissingKindIsLoggedOnce) {
    auto& controller = Controller({});  // takes the shipped templates
    // Covers the 36 kind values from -1 to 34. 35 is the first value without a template, and
    // asking for it twice must leave a single log line.
    for (int value = -1; value <= 34; ++value) {
        const BlockTemplate* found = controller.GetBlockPrefab(static_cast<BlockType>(value));
        ASSERT_NE(found, nullptr) << value;
        EXPECT_EQ(static_cast<int>(found->type), value);
    }
    EXPECT_EQ(controller.GetBlockPrefab(static_cast<BlockType>(35)), nullptr);
    EXPECT_EQ(controller.GetBlockPrefab(static_cast<BlockType>(35)), nullptr);
    EXPECT_EQ(log.Count("No block template of kind 35"), 1);
}

TEST_F(BlockPrefabControllerTest, ARepeatedKindKeepsTheFirstTemplate) {
    auto& controller = Controller({Template(BlockType::Bomb, "first"), Template(BlockType::Bomb, "second")});
    ASSERT_NE(controller.GetBlockPrefab(BlockType::Bomb), nullptr);
    EXPECT_EQ(controller.GetBlockPrefab(BlockType::Bomb)->tag, "first");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Block template of kind 24 appears twice"));
}

using Draw = BlockType (*)(engine::RandomGenerator&);

// The fixed seed makes the counts the same on each run, so a share near the tolerance cannot pass
// once and fail the next time. Kinds that were not drawn are absent from the result.
std::map<BlockType, double> Frequencies(Draw draw, int draws) {
    engine::RandomGenerator random(20261226);
    std::map<BlockType, double> counts;
    for (int index = 0; index < draws; ++index) {
        counts[draw(random)] += 1.0;
    }
    for (auto& [type, count] : counts) {
        count /= draws;
    }
    return counts;
}

void ExpectFrequencies(const std::map<BlockType, double>& seen, const std::map<BlockType, double>& expected) {
    // Equal sizes, together with the lookup of each expected kind below, rule out a drawn kind
    // that the table does not list.
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& [type, probability] : expected) {
        const auto found = seen.find(type);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(found, seen.end()) << BlockTypes::NameOf(type);
        // Five standard deviations of the observed share at 90 000 draws.
        const double tolerance = 5.0 * std::sqrt(probability * (1.0 - probability) / 90000.0);
        EXPECT_NEAR(found->second, probability, tolerance) << BlockTypes::NameOf(type);
    }
}

// The shares add up to one: 12/15 for the plain kinds, 3/45 for the destroyers and 4/30 for the
// remaining four.
TEST(BlockRandomKindsTest, RandomBricksFollowTheirTable) {
    std::map<BlockType, double> expected;
    for (BlockType plain :
         {BlockType::Brick, BlockType::TriBrick1, BlockType::TriBrick2, BlockType::TriBrick3,
          BlockType::TriBrick4, BlockType::CircleBrick1, BlockType::CircleBrick2, BlockType::CircleBrick3,
          BlockType::CircleBrick4, BlockType::FullCircleBrick, BlockType::HexagonRightRotate,
          BlockType::HexagonLeftRotate}) {
        expected[plain] = 1.0 / 15.0;
    }
    for (BlockType special :
         {BlockType::HorizontalLineDestroyer, BlockType::VerticalLineDestroyer, BlockType::Bomb}) {
        expected[special] = 1.0 / 45.0;
    }
    for (BlockType special :
         {BlockType::LockableOpen, BlockType::LockableClose, BlockType::SquareBrickHorizontalMove,
          BlockType::FullCircleBrickHorizontalMove}) {
        expected[special] = 1.0 / 30.0;
    }
    ExpectFrequencies(Frequencies(&BlockPrefabController::RandomBrickType, 90000), expected);
}

// The rotating lasers get 0.1 because one of five equal draws is split again between two
// directions. Boosters are four equal choices without a second draw.
TEST(BlockRandomKindsTest, RandomLasersAndBoostersFollowTheirTables) {
    ExpectFrequencies(Frequencies(&BlockPrefabController::RandomLaserType, 90000),
                      {{BlockType::HorizontalLaser, 0.2},
                       {BlockType::VerticalLaser, 0.2},
                       {BlockType::FullLaser, 0.2},
                       {BlockType::HorizontalLaserLeftRotate, 0.1},
                       {BlockType::HorizontalLaserRightRotate, 0.1},
                       {BlockType::FullLaserLeftRotate, 0.1},
                       {BlockType::FullLaserRightRotate, 0.1}});
    ExpectFrequencies(Frequencies(&BlockPrefabController::RandomBoosterType, 90000),
                      {{BlockType::HorizontalLaser, 0.25},
                       {BlockType::VerticalLaser, 0.25},
                       {BlockType::FullLaser, 0.25},
                       {BlockType::Randomizer, 0.25}});
}

TEST_F(BlockPrefabControllerTest, RandomTemplatesComeFromTheTable) {
    auto& controller = Controller(BlockTemplates::LoadFromResources());
    // Repeating the draws makes it likely that each kind turns up, so a kind lacking a template or
    // carrying the wrong category would show.
    for (int index = 0; index < 200; ++index) {
        const BlockTemplate* brick = controller.GetRandomBrick();
        ASSERT_NE(brick, nullptr);
        EXPECT_TRUE(brick->IsBrick());
        const BlockTemplate* laser = controller.GetRandomLaser();
        ASSERT_NE(laser, nullptr);
        EXPECT_EQ(laser->Category(), BlockCategory::Laser);
        const BlockTemplate* booster = controller.GetRandomBooster();
        ASSERT_NE(booster, nullptr);
        // The booster choice offers only still kinds, unlike the laser choice, which may return a
        // rotating one.
        EXPECT_EQ(booster->rotateDirection, 0);
    }
}

}  // namespace
}  // namespace quendle
