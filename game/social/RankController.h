#pragma once

#include "engine/core/Component.h"
#include "game/core/ArenaConfigDTO.h"

namespace quendle {

// Arena ranks. Only the operations of an arena result are here, overridable: this build has no
// arena table, so every trophy count is in arena 1, which rewards nothing.
class RankController : public engine::Component {
public:
    // The 1-based arena order for the trophy count.
    virtual int GetRankOrder(int trophyCount) const {
        (void)trophyCount;
        return 1;
    }
    virtual int GetCurrentRankOrder() const { return 1; }
    virtual ArenaConfigDTO GetRankConfig(int rankOrder) const {
        (void)rankOrder;
        return {};
    }
};

}  // namespace quendle
