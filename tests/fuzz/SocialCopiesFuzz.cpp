// The social readers of outside input: the leaderboard copies kept in the preferences store with
// their save time (a store another build or a changed phone may have written), and the standings
// rows of a tournament reply. The first byte picks the reader; the rest is its text.
//   0  the save time: what reads writes back to the same text, and only a time that reads and is
//      not earlier than now counts as fresh
//   1  a stored leaderboard: what reads has a row for each stored player, in order
//   2  a stored answer of every leaderboard: no list without a type name, a name given twice
//      holds its last list
//   3  a tournament reply: each standings row handed out is a row that reads back to itself
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/RecordJson.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "game/core/QuendleUtil.h"
#include "game/records/GetTournamentResponseDTO.h"
#include "game/records/RankingData.h"
#include "game/social/RankingController.h"
#include "game/social/TournamentController.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace quendle;

struct Run {
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{1798327800000}, std::chrono::hours(1)};
    engine::ScopedDeviceClock scopedClock{clock};
    engine::Preferences store;
    RankingController ranking;
    TournamentController tournaments;
    Run() { engine::Preferences::SetCurrent(&store); }
};

Run& TheRun() {
    static Run* run = new Run;
    return *run;
}

void SaveTime(Run& run, const std::string& text) {
    const auto parsed = RankingController::ParseSaveTime(text);
    if (parsed) {
        FUZZ_CHECK(RankingController::SaveTimeText(*parsed) == text, text);
    }
    run.store.SetString("AllRanking_LastShowTime_All", text);
    const bool fresh = !run.ranking.CheckAllRankingShouldRequest(RankingTypes::All);
    FUZZ_CHECK(!fresh || (parsed && parsed->value >= QuendleUtil::CurrentTime().value), text);
}

void Board(Run& run, const std::string& text) {
    const auto rows = run.ranking.ParseBasicRankingData(text);
    const auto stored = engine::RecordJson::FromText<RankingData>(text);
    FUZZ_CHECK(rows.has_value() == stored.Ok(), text);
    if (!rows) {
        return;
    }
    FUZZ_CHECK(rows->size() == stored->leaderboard.size(), text);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        FUZZ_CHECK((*rows)[i].UserId == stored->leaderboard[i].userId &&
                       (*rows)[i].Rank == stored->leaderboard[i].rank,
                   text);
    }
}

void Boards(Run& run, const std::string& text) {
    const auto map = run.ranking.ParseAllBasicRankingData(text);
    const auto stored = engine::RecordJson::FromText<AllRankingData>(text);
    FUZZ_CHECK(map.has_value() == stored.Ok(), text);
    if (!map) {
        return;
    }
    FUZZ_CHECK(!map->contains(""), text);
    for (auto board = stored->leaderboards.rbegin(); board != stored->leaderboards.rend(); ++board) {
        if (board->leaderboardType.empty()) {
            continue;
        }
        FUZZ_CHECK(map->at(board->leaderboardType).size() == board->leaderboard.size(), text);
        break;
    }
}

void Standings(Run& run, const std::string& text) {
    const auto reply = engine::RecordJson::FromText<GetTournamentResponseDTO>(text);
    if (!reply) {
        return;
    }
    const auto rows = run.tournaments.ReadStandings(*reply);
    FUZZ_CHECK(rows.size() <= reply->tournament.size(), text);
    for (const TournamentPlayerDTO& row : rows) {
        const auto again = engine::RecordJson::FromText<TournamentPlayerDTO>(engine::RecordJson::ToText(row));
        FUZZ_CHECK(again && *again == row, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = TheRun();
    fuzz::FuzzInput input(data, size);
    const std::uint8_t reader = input.Byte() % 4;
    const std::string text(input.Rest());
    switch (reader) {
        case 0:
            SaveTime(run, text);
            break;
        case 1:
            Board(run, text);
            break;
        case 2:
            Boards(run, text);
            break;
        default:
            Standings(run, text);
            break;
    }
    return 0;
}
