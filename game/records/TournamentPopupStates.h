#pragma once

#include <cstdint>

namespace quendle {

enum class TournamentPopupStates : std::uint8_t {
    Close = 0,
    Opening = 1,
    OnGoingTournament = 2,
    FinishedTournament = 3,
};

}  // namespace quendle
