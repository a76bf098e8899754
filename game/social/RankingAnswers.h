/*
 * Builds leaderboard answers as JSON text from the inside out: rows go into a board, boards into
 * the full answer. Values are joined in without escaping, so ids, countries and type names must
 * not hold quotes or backslashes.
 */
#pragma once

#include <string>
#include <vector>

namespace quendle::testing {

// The backend's leaderboard texts: one row, one typed board, and the all-leaderboards answer.
inline std::string Row(const std::string& id, int rank, int level = 1, int score = 0,
                       const std::string& country = "de") {
    // The nickname is derived from the id: id 7 gives n7.
    return R"({"userId":")" + id + R"(","nickname":"n)" + id + R"(","countryCode":")" + country +
           R"(","rank":)" + std::to_string(rank) + R"(,"currentLevel":)" + std::to_string(level) +
           R"(,"highScore":)" + std::to_string(score) + "}";
}

inline std::string Board(const std::string& type, const std::vector<std::string>& rows) {
    std::string list;
    for (const auto& row : rows) {
        // The comma goes before each row but the first; no rows give an empty array.
        list += (list.empty() ? "" : ",") + row;
    }
    return R"({"leaderboardType":")" + type + R"(","leaderboard":[)" + list + "]}";
}

// A code other than 0 makes RankingController take its failure path.
inline std::string AllAnswer(const std::vector<std::string>& boards, int code = 0) {
    std::string list;
    for (const auto& board : boards) {
        list += (list.empty() ? "" : ",") + board;
    }
    return R"({"salt":"1","serverReturnCode":)" + std::to_string(code) +
           R"(,"serverTimestamp":5,"leaderboards":[)" + list + "]}";
}

}  // namespace quendle::testing
