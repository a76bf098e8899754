/*
 * Finds a trophy count's place in the configuration's arena table and derives the arena row, the
 * badge and the progress from that 1-based order. Start stores references to the configuration and
 * user controllers, and each query reads through them again. Without a configuration the table
 * counts as empty, and without a user the trophies count as 0.
 */
#include "game/social/RankController.h"

#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void RankController::ResolvePeers() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _configController = locator->ConfigController;
        _userController = locator->UserController;
    }
}

const std::vector<ArenaConfigDTO>& RankController::Arenas() const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::vector<ArenaConfigDTO> none;
    const ConfigController* config = _configController.Get();
    return config != nullptr ? config->ArenaConfigList() : none;
}

int RankController::Trophy() const {
    const UserController* user = _userController.Get();
    return user != nullptr ? user->GetUserTrophy() : 0;
}

int RankController::RankOrderOf(int trophyCount) const {
    const auto& arenas = Arenas();
    // The search from the top relies on rising bases: with 0, 100 and 300, a count of 150 passes
    // over 300, stops at i = 1 and gives order 2.
    for (int i = static_cast<int>(arenas.size()) - 1; i >= 0; --i) {
        if (arenas[static_cast<std::size_t>(i)].baseTrophy <= trophyCount) {
            return i + 1;
        }
    }
    return 1;
}

ArenaConfigDTO RankController::ConfigOf(int rankOrder) const {
    const auto& arenas = Arenas();
    if (rankOrder < 1 || rankOrder > static_cast<int>(arenas.size())) {
        return {};
    }
    return arenas[static_cast<std::size_t>(rankOrder - 1)];
}

std::shared_ptr<const engine::Sprite> RankController::GetRankBadge(int rankOrder) const {
    if (rankOrder < 1 || rankOrder > static_cast<int>(RankSprites.size())) {
        return nullptr;
    }
    return RankSprites[static_cast<std::size_t>(rankOrder - 1)];
}

int RankController::GetTotalNumberOfRanks() const {
    return static_cast<int>(Arenas().size());
}

float RankController::GetTrophyProgressAmount(int trophyCount) const {
    const int rank = GetRankOrder(trophyCount);
    // In the top arena the cap makes next equal to rank, and with an empty table rank is 1 and
    // next is 0, so both return before the division.
    const int next = std::min(rank + 1, GetTotalNumberOfRanks());
    if (next <= rank) {
        return 1.0f;
    }
    const float base = static_cast<float>(GetRankConfig(rank).baseTrophy);
    const float span = static_cast<float>(GetRankConfig(next).baseTrophy) - base;
    // With bases 100 and 300, 150 trophies give (150 - 100) / 200 = 0.25.
    return (static_cast<float>(trophyCount) - base) / span;
}

float RankController::GetCurrentRankProgressAmount() const {
    return GetTrophyProgressAmount(Trophy());
}

}  // namespace quendle
