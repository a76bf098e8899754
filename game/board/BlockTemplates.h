#pragma once

#include <string_view>
#include <vector>

#include "game/board/BlockTemplate.h"

namespace quendle {

// Reads the block templates' content file. A template whose kind, name, category, move axis or
// collider does not make sense is skipped with a log line naming it, never half-used.
class BlockTemplates final {
public:
    static constexpr std::string_view ResourceName = "Blocks/BlockTemplates";

    static std::vector<BlockTemplate> Load(std::string_view text);
    static std::vector<BlockTemplate> LoadFromResources();
};

}  // namespace quendle
