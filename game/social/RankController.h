#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/sprite/Sprite.h"
#include "game/core/ArenaConfigDTO.h"

namespace quendle {

class ConfigController;
class UserController;

// Arena ranks over the configuration's arena table (rising base trophies): the arena of a
// trophy count, its badge and the progress towards the next arena.
class RankController : public engine::Component {
public:
    // One badge per arena, in table order.
    std::vector<std::shared_ptr<const engine::Sprite>> RankSprites;

    void Start() override { ResolvePeers(); }

    // The 1-based order of the highest arena whose base is at most the count; 1 below them all.
    virtual int GetRankOrder(int trophyCount) const { return RankOrderOf(trophyCount); }
    virtual int GetCurrentRankOrder() const { return RankOrderOf(Trophy()); }
    // The arena at the 1-based order; an empty row outside the table.
    virtual ArenaConfigDTO GetRankConfig(int rankOrder) const { return ConfigOf(rankOrder); }
    std::shared_ptr<const engine::Sprite> GetRankBadge(int rankOrder) const;
    int GetTotalNumberOfRanks() const;
    // 0 to 1 towards the next arena; 1 in the top arena.
    float GetTrophyProgressAmount(int trophyCount) const;
    float GetCurrentRankProgressAmount() const;

private:
    void ResolvePeers();
    int RankOrderOf(int trophyCount) const;
    ArenaConfigDTO ConfigOf(int rankOrder) const;
    const std::vector<ArenaConfigDTO>& Arenas() const;
    int Trophy() const;

    engine::ObjectRef<ConfigController> _configController;
    engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle
