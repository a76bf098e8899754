#pragma once

#include <optional>

#include "game/records/PowerUpDTO.h"

namespace quendle {

// What a final tournament rank earns: gold and, for some ranks, a power-up.
struct TournamentReward final {
    int GoldRewardAmount = 0;
    std::optional<PowerUpDTO> PowerUpReward;

    TournamentReward() = default;
    TournamentReward(int goldRewardAmount, std::optional<PowerUpDTO> powerUpReward)
        : GoldRewardAmount(goldRewardAmount), PowerUpReward(powerUpReward) {}

    friend bool operator==(const TournamentReward&, const TournamentReward&) = default;
};

}  // namespace quendle
