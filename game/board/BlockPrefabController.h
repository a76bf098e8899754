#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/random/RandomGenerator.h"
#include "game/board/BlockTemplate.h"

namespace quendle {

// Holds one template per block kind and answers the random kind choices of the endless rows.
// A persistent controller of the service locator.
class BlockPrefabController final : public engine::Component {
public:
    // Content data; the table is built from it when the component starts. Left empty by the
    // scene, it is read from the shipped templates file.
    std::vector<BlockTemplate> BlockPrefabs;

    void Start() override;

    // Null for a kind without a template, logged once per kind: callers skip that block.
    const BlockTemplate* GetBlockPrefab(BlockType blockType) const;
    const BlockTemplate* GetRandomBrick() const;
    const BlockTemplate* GetRandomLaser() const;
    const BlockTemplate* GetRandomBooster() const;

    // The draws behind the random templates, on the engine's shared generator or a given one.
    static BlockType RandomBrickType(engine::RandomGenerator& random);
    static BlockType RandomLaserType(engine::RandomGenerator& random);
    static BlockType RandomBoosterType(engine::RandomGenerator& random);

private:
    std::map<BlockType, std::size_t> _blockDictionary;
    mutable std::set<BlockType> _reportedMissing;
};

}  // namespace quendle
