/*
 * Checks the block content and its loader, both as data and as colliders in a physics world. The
 * geometry tests load the templates, build each block through Place and probe the grid with Found,
 * which ExpectInsideItsCells applies to the covered cells and the ring around them. Other tests
 * compare the settings with each kind's name and category. The last one feeds Load unsound text
 * and reads the reasons from the log, which is cleared beforehand.
 */
#include "game/board/BlockTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "game/board/BlockBodyBuilder.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardGrid.h"

namespace quendle {
namespace {

class BlockGeometryTest : public ::testing::Test, public engine::EngineHarness {
protected:
    BlockGeometryTest() {
        physics.SetGravity({0.0f, 0.0f});
        // Laser and randomizer colliders are triggers, so without this the overlap queries would
        // miss them and their cells would seem empty.
        physics.SetQueriesHitTriggers(true);
    }

    // Position and angle are set before the body is built, and one frame runs before the root is
    // handed back, so callers query a world that has already stepped with the block in it.
    engine::GameObject& Place(const BlockTemplate& block, BoardCell anchor, float angle = 0.0f) {
        engine::GameObject& root = engine.GetWorld().CreateObject(std::string(block.name));
        root.GetTransform().SetPosition(BoardGrid::CellPosition(anchor));
        root.GetTransform().SetAngle(angle);
        BlockBodyBuilder::Build(root, block);
        engine.StepFrames(1);
        return root;
    }

    // Looks for a collider of this block in a cell's box, trimmed by shrink on every side. With
    // cells 0.715 wide, a shrink of 0.2 leaves a box 0.315 wide and 0.01 leaves 0.695.
    bool Found(engine::GameObject& root, BoardCell cell, float shrink) {
        const engine::Vector2 center = BoardGrid::CellPosition(cell);
        const engine::Vector2 size{BoardGrid::CellWidth - 2.0f * shrink,
                                   BoardGrid::CellHeight - 2.0f * shrink};
        const auto hits = physics.OverlapBoxAll(center, size, 0.0f);
        return std::any_of(hits.begin(), hits.end(), [&](engine::Collider* collider) {
            // Colliders sit on objects below the root, so a hit counts only when its transform
            // descends from this block's root.
            return collider->GetGameObject().GetTransform().IsChildOf(root.GetTransform());
        });
    }

    // The block touches every cell it covers and none of the cells around them.
    void ExpectInsideItsCells(const BlockTemplate& block, engine::GameObject& root, BoardCell anchor,
                              const std::string& label) {
        const auto covered = BoardGrid::CoveredCells(anchor, block.settleTilesOffset);
        for (const BoardCell cell : covered) {
            // The large shrink demands that the block reach well into the cell; merely touching
            // its border is not enough.
            EXPECT_TRUE(Found(root, cell, 0.2f)) << label << " misses cell " << cell.x << "," << cell.y;
        }
        // Walks the covered rectangle plus one cell on each side. A 2 by 2 block at (0, 0) gives x
        // and y from -1 to 2: 16 cells, of which 4 are covered and 12 must be empty.
        for (int y = anchor.y - 1; y <= anchor.y + block.settleTilesOffset.y + 1; ++y) {
            for (int x = anchor.x - 1; x <= anchor.x + block.settleTilesOffset.x + 1; ++x) {
                const BoardCell cell{x, y};
                if (std::find(covered.begin(), covered.end(), cell) == covered.end()) {
                    // The small shrink tests nearly the whole neighbour but forgives contact right
                    // at the shared edge.
                    EXPECT_FALSE(Found(root, cell, 0.01f)) << label << " reaches cell " << x << "," << y;
                }
            }
        }
    }

    // Built after the harness base, whose engine it needs, and before the constructor body that
    // configures it.
    engine::PhysicsSystem physics{engine};
};

TEST_F(BlockGeometryTest, ShippedTemplatesGiveEveryKindOnceWithItsCategory) {
    log.Clear();
    const auto templates = BlockTemplates::LoadFromResources();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    ASSERT_EQ(templates.size(), 36u);
    // Kinds -1 to 34 make 36 values; with the size check above, a count of 1 for each rules out
    // both gaps and duplicates.
    for (int value = -1; value <= 34; ++value) {
        const auto count = std::count_if(templates.begin(), templates.end(), [&](const BlockTemplate& block) {
            return static_cast<int>(block.type) == value;
        });
        EXPECT_EQ(count, 1) << "kind " << value;
    }
}

TEST_F(BlockGeometryTest, EveryKindCoversItsCellsAndTurnsWithinThem) {
    const auto templates = BlockTemplates::LoadFromResources();
    for (const BlockTemplate& block : templates) {
        const std::string label = block.name;
        const std::string_view name = block.name;
        // The expected turn and size are read from the name, so "HexagonLeftRotate" must turn -1
        // and "SquareBrick2By2" must have the offset (1, 1).
        const bool left = name.find("LeftRotate") != std::string_view::npos;
        const bool right = name.find("RightRotate") != std::string_view::npos;
        EXPECT_EQ(block.rotateDirection, left ? -1 : (right ? 1 : 0)) << label;
        const bool twoByTwo = name.find("2By2") != std::string_view::npos;
        EXPECT_EQ(block.settleTilesOffset, (twoByTwo ? BoardCell{1, 1} : BoardCell{0, 0})) << label;
        if (block.type == BlockType::Empty) {
            EXPECT_EQ(block.collider.shape, "None");
            // Empty has no collider to build, so the cell checks cannot apply to it.
            continue;
        }
        const BoardCell anchor{0, 0};
        engine::GameObject& root = Place(block, anchor);
        ExpectInsideItsCells(block, root, anchor, label);
        if (block.rotateDirection != 0) {
            // A square centred on its pivot reaches farthest sideways at 45 degrees, about 1.41
            // times its half side, so a block that fits upright may still spill over when turned.
            for (float angle : {20.0f, 45.0f, 75.0f}) {
                root.GetTransform().SetAngle(angle);
                engine.StepFrames(1);
                ExpectInsideItsCells(block, root, anchor, label + " turned " + std::to_string(angle));
            }
        }
        // Every kind is placed at the same anchor, so each is removed before the next one is
        // built.
        engine.GetWorld().DestroyImmediate(root);
    }
}

TEST_F(BlockGeometryTest, KindsCarryTheirLayerTagTriggerAndBehaviourSettings) {
    for (const BlockTemplate& block : BlockTemplates::LoadFromResources()) {
        const std::string label = block.name;
        const BlockCategory category = block.Category();
        // Comparing two conditions for equality checks both directions: bricks are on layer 14,
        // and nothing else is.
        EXPECT_EQ(block.layer == 14, category == BlockCategory::Brick) << label;
        EXPECT_EQ(block.collider.trigger,
                  category == BlockCategory::Laser || category == BlockCategory::Randomizer)
            << label;
        EXPECT_EQ(block.tag == "RandomBooster", block.type == BlockType::Randomizer) << label;
        // The category is needed as well as the name, since "FullCircleBrick" also contains
        // "Full".
        const bool fullLaser =
            category == BlockCategory::Laser && block.name.find("Full") != std::string::npos;
        EXPECT_EQ(block.vertical, fullLaser || block.type == BlockType::VerticalLaser) << label;
        // Full lasers fire both beams, so VerticalLaser is the only laser without the horizontal
        // one.
        EXPECT_EQ(block.horizontal,
                  category == BlockCategory::Laser && block.type != BlockType::VerticalLaser)
            << label;
        const bool moving = block.type == BlockType::SquareBrickHorizontalMove ||
                            block.type == BlockType::FullCircleBrickHorizontalMove;
        EXPECT_EQ(block.GetMoveAxis(), moving ? MoveAxis::Horizontal : MoveAxis::None) << label;
        if (moving) {
            // The track must straddle the anchor, starting left of it and ending right of it.
            EXPECT_LT(block.moveFrom.x, 0.0f) << label;
            EXPECT_GT(block.moveTo.x, 0.0f) << label;
        }
    }
}

TEST_F(BlockGeometryTest, RandomizerAreaIsATriggerTaggedForBoostingBalls) {
    const auto templates = BlockTemplates::LoadFromResources();
    const auto randomizer = std::find_if(templates.begin(), templates.end(), [](const BlockTemplate& block) {
        return block.type == BlockType::Randomizer;
    });
    // Stops the test here if the kind is absent, because the end iterator must not be dereferenced
    // below.
    ASSERT_NE(randomizer, templates.end());
    engine::GameObject& root = Place(*randomizer, {0, 0});
    engine::GameObject& body = root.GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(body.Tag(), "RandomBooster");
    ASSERT_NE(body.GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(body.GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_EQ(body.GetComponent<engine::RigidBody>()->GetBodyType(), engine::BodyType::Kinematic);
}

// Each of the three bad entries trips a different check, and the sound Brick among them must still
// load.
TEST_F(BlockGeometryTest, UnsoundTemplatesAreSkippedWithTheirReason) {
    log.Clear();
    // Kind 50 borrows the name "Brick" but is reported as an unknown kind, since that check runs
    // before the name is compared.
    const auto templates = BlockTemplates::Load(
        R"({"templates":[)"
        R"({"type":0,"name":"Brick","category":"Brick","collider":{"shape":"Box","size":{"x":0.68,"y":0.68}}},)"
        R"({"type":5,"name":"HorizontalLaser","category":"Brick","collider":{"shape":"Circle","radius":0.2}},)"
        R"({"type":13,"name":"FullCircleBrick","category":"Brick","collider":{"shape":"Star"}},)"
        R"({"type":50,"name":"Brick","category":"Brick","collider":{"shape":"Box","size":{"x":1,"y":1}}}]})");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].type, BlockType::Brick);
    EXPECT_TRUE(
        log.Contains("Block template 5 \"HorizontalLaser\" skipped: category does not match its kind"));
    EXPECT_TRUE(
        log.Contains("Block template 13 \"FullCircleBrick\" skipped: unknown collider shape \"Star\""));
    EXPECT_TRUE(log.Contains("Block template 50 \"Brick\" skipped: unknown kind"));
    EXPECT_TRUE(BlockTemplates::Load("{not json").empty());
    EXPECT_TRUE(log.Contains("Block templates do not read ("));
}

}  // namespace
}  // namespace quendle
