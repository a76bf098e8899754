#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/result/Status.h"
#include "game/board/LevelDTO.h"

namespace quendle {

// Makes the campaign's level records from a seed: each level from its own generator state, so a
// level's record depends only on the seed and its number. Later levels have more rows, denser
// rows, more special kinds (each from its unlock level on) and bricks with more hit points.
class LevelGenerator final {
public:
    static constexpr std::uint32_t DefaultSeed = 0x51E7A2u;

    static LevelDTO Generate(int level, std::uint32_t seed = DefaultSeed);
    static std::string FileName(int level);
    // Writes Level-1.json to Level-<count>.json into `folder`; stops at the first failure.
    static engine::Status WriteAll(const std::filesystem::path& folder, int count,
                                   std::uint32_t seed = DefaultSeed);
};

}  // namespace quendle
