/*
 * Indexes the block templates by kind and picks random kinds for rows. Start fills the table once,
 * the random getters draw a kind from the shared generator, and GetBlockPrefab turns that kind
 * into a template. The static draw functions touch no instance state, so they also work with a
 * separate generator.
 */
#include "game/board/BlockPrefabController.h"

#include <array>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/board/BlockTemplates.h"

namespace quendle {
namespace {

// Each entry is as likely as the others. Their order decides which kind a given draw yields, so
// reordering changes the results of a seeded generator.
constexpr std::array<BlockType, 12> PlainBricks = {
    BlockType::Brick,           BlockType::TriBrick1,          BlockType::TriBrick2,
    BlockType::TriBrick3,       BlockType::TriBrick4,          BlockType::CircleBrick1,
    BlockType::CircleBrick2,    BlockType::CircleBrick3,       BlockType::CircleBrick4,
    BlockType::FullCircleBrick, BlockType::HexagonRightRotate, BlockType::HexagonLeftRotate,
};

}  // namespace

void BlockPrefabController::Start() {
    if (BlockPrefabs.empty()) {
        BlockPrefabs = BlockTemplates::LoadFromResources();
    }
    for (std::size_t index = 0; index < BlockPrefabs.size(); ++index) {
        const BlockType type = BlockPrefabs[index].type;
        // emplace does not overwrite, so the first template of a kind stays. The table stores
        // positions in BlockPrefabs, which must therefore not be reordered or shortened after
        // this.
        if (!_blockDictionary.emplace(type, index).second) {
            engine::Log::Error("Block template of kind " + std::to_string(static_cast<int>(type)) +
                               " appears twice; the first one is kept");
        }
    }
}

// The pointer leads into BlockPrefabs and holds only while that list is unchanged. Before Start
// has run the table is empty, so any kind is reported as missing.
const BlockTemplate* BlockPrefabController::GetBlockPrefab(BlockType blockType) const {
    if (auto found = _blockDictionary.find(blockType); found != _blockDictionary.end()) {
        return &BlockPrefabs[found->second];
    }
    // insert succeeds only for a kind not reported before, which keeps repeated requests from
    // flooding the log.
    if (_reportedMissing.insert(blockType).second) {
        engine::Log::Error("No block template of kind " + std::to_string(static_cast<int>(blockType)));
    }
    return nullptr;
}

const BlockTemplate* BlockPrefabController::GetRandomBrick() const {
    return GetBlockPrefab(RandomBrickType(engine::Random::Generator()));
}

const BlockTemplate* BlockPrefabController::GetRandomLaser() const {
    return GetBlockPrefab(RandomLaserType(engine::Random::Generator()));
}

const BlockTemplate* BlockPrefabController::GetRandomBooster() const {
    return GetBlockPrefab(RandomBoosterType(engine::Random::Generator()));
}

BlockType BlockPrefabController::RandomBrickType(engine::RandomGenerator& random) {
    // The upper bound is exclusive, so draws run from 0 to 14. 0 to 11 pick a plain brick at 1/15
    // each, 12 splits into three kinds at 1/45, and 13 and 14 split into two kinds each at 1/30.
    const int draw = random.Range(0, 15);
    if (draw < static_cast<int>(PlainBricks.size())) {
        return PlainBricks[static_cast<std::size_t>(draw)];
    }
    if (draw == 12) {
        constexpr std::array<BlockType, 3> Destroyers = {BlockType::HorizontalLineDestroyer,
                                                         BlockType::VerticalLineDestroyer, BlockType::Bomb};
        return Destroyers[static_cast<std::size_t>(random.Range(0, 3))];
    }
    if (draw == 13) {
        return random.Range(0, 2) == 0 ? BlockType::LockableOpen : BlockType::LockableClose;
    }
    return random.Range(0, 2) == 0 ? BlockType::SquareBrickHorizontalMove
                                   : BlockType::FullCircleBrickHorizontalMove;
}

BlockType BlockPrefabController::RandomLaserType(engine::RandomGenerator& random) {
    switch (random.Range(0, 5)) {
        case 0:
            return BlockType::HorizontalLaser;
        case 1:
            return BlockType::VerticalLaser;
        case 2:
            return BlockType::FullLaser;
        case 3:
            // A second draw chooses the direction, so a rotating kind has a chance of 1/10 against
            // 1/5 for a still one.
            return random.Range(0, 2) == 0 ? BlockType::HorizontalLaserLeftRotate
                                           : BlockType::HorizontalLaserRightRotate;
        default:
            return random.Range(0, 2) == 0 ? BlockType::FullLaserLeftRotate : BlockType::FullLaserRightRotate;
    }
}

BlockType BlockPrefabController::RandomBoosterType(engine::RandomGenerator& random) {
    constexpr std::array<BlockType, 4> Boosters = {BlockType::HorizontalLaser, BlockType::VerticalLaser,
                                                   BlockType::FullLaser, BlockType::Randomizer};
    return Boosters[static_cast<std::size_t>(random.Range(0, 4))];
}

}  // namespace quendle
