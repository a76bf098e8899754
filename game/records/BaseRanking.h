#pragma once

#include <string>
#include <utility>

namespace quendle {

// One leaderboard row as the game shows it. The field order is the row's own; the backend's
// record (PlayerDTO) puts the rank before the level.
struct BaseRanking {
    std::string UserId;
    std::string Nickname;
    std::string CountryCode;
    int CurrentLevel = 0;
    int HighScore = 0;
    int Rank = 0;

    BaseRanking() = default;
    BaseRanking(std::string userId, std::string nickname, std::string countryCode, int currentLevel,
                int highScore, int rank)
        : UserId(std::move(userId)),
          Nickname(std::move(nickname)),
          CountryCode(std::move(countryCode)),
          CurrentLevel(currentLevel),
          HighScore(highScore),
          Rank(rank) {}

    friend bool operator==(const BaseRanking&, const BaseRanking&) = default;
};

// The row type of every list the leaderboard client hands out.
struct BasicRanking final : BaseRanking {
    using BaseRanking::BaseRanking;
};

}  // namespace quendle
