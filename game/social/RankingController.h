#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/UnixTime.h"
#include "game/records/BaseRanking.h"
#include "game/records/GameConstants.h"
#include "game/records/RankingTypes.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class UserController;
struct GetAllLeaderboardsResponseDTO;
struct GetLeaderboardResponseDTO;

// The leaderboard client. Three kinds (Global, Local, All) each serve their own type only; the
// last answer of each is kept in memory for the run and, while the offline switch is on, in the
// preferences store with its save time. Callbacks receive the cache itself, not a copy: a later
// answer replaces the lists inside the same map, so whoever keeps it sees the new ones.
class RankingController final : public engine::Component {
public:
    using RankingList = std::vector<BasicRanking>;
    using RankingMap = std::map<std::string, RankingList>;
    // liveData: the rows come from an answer received now, or a stored copy of the kind exists.
    // The list (or map) is the cache's own entry; null when there is none.
    using ListDone = std::function<void(RankingTypes type, bool liveData, const RankingList* rankings)>;
    using MapDone = std::function<void(RankingTypes type, bool liveData, const RankingMap* rankings)>;
    using FriendIds = std::vector<std::string>;

    void Start() override;
    void Initialize();

    // The offline switch; its value comes from the settings record at start.
    bool ShouldWorkOffline() const { return _shouldWorkOffline; }
    void SetShouldWorkOffline(bool value) { _shouldWorkOffline = value; }

    void GetGlobalRanking(RankingTypes type, ListDone onDone);
    void GetGlobalRanking(RankingTypes type, const FriendIds& fbFriendIds, ListDone onDone);
    void GetLocalRanking(RankingTypes type, ListDone onDone);
    void GetLocalRanking(RankingTypes type, const FriendIds& fbFriendIds, ListDone onDone);
    void GetAllRanking(RankingTypes type, MapDone onDone);
    void GetAllRanking(RankingTypes type, const FriendIds& fbFriendIds, MapDone onDone);

    bool CheckGlobalRankingShouldRequest(RankingTypes type) const;
    bool CheckLocalRankingShouldRequest(RankingTypes type) const;
    bool CheckAllRankingShouldRequest(RankingTypes type) const;

    // A type that is not the kind's own sends nothing and never calls back.
    void RequestGlobalRanking(RankingTypes type, const FriendIds& fbFriendIds, ListDone onDone);
    void RequestLocalRanking(RankingTypes type, const FriendIds& fbFriendIds, ListDone onDone);
    void RequestAllRanking(RankingTypes type, const FriendIds& fbFriendIds, MapDone onDone);

    void SaveGlobalRankingData(RankingTypes type, const std::string& json);
    void SaveLocalRankingData(RankingTypes type, const std::string& json);
    void SaveAllRankingData(RankingTypes type, const std::string& json);

    // Readers of stored copies; none when the text is not such a copy. In an All copy a list
    // without a type name is skipped (one log line each) and a name given twice keeps the last.
    std::optional<RankingList> ParseBasicRankingData(std::string_view json) const;
    std::optional<RankingMap> ParseAllBasicRankingData(std::string_view json) const;

    // Live data: ascending by rank. Otherwise descending by level x 10,000,000 + high score in
    // single precision, so nearby scores at high levels count as equal. Both keep the input
    // order of equal keys.
    template <class Row>
    static std::vector<Row> SortRankingList(bool liveData, std::vector<Row> list);
    static float ScoreKey(const BaseRanking& row);

    // The save time's one stored form, the same in every locale: "YYYY-MM-DD HH:MM:SS" of the
    // device's local wall clock.
    static std::string SaveTimeText(engine::UnixMilliseconds localTime);
    static std::optional<engine::UnixMilliseconds> ParseSaveTime(std::string_view text);

    static std::string TypeName(RankingTypes type);
    static std::string Key(std::string_view pattern, RankingTypes type);

    const std::map<RankingTypes, RankingList>& GlobalRankings() const { return _globalRankings; }
    const std::map<RankingTypes, RankingList>& LocalRankings() const { return _localRankings; }
    const std::map<RankingTypes, RankingMap>& AllRankings() const { return _allRankings; }

private:
    struct Kind {
        RankingTypes ownType;
        std::string_view dataKey;
        std::string_view timeKey;
        std::string_view name;
    };
    static const Kind& Global();
    static const Kind& Local();
    static const Kind& All();

    bool ShouldRequest(const Kind& kind, RankingTypes type) const;
    void Save(const Kind& kind, RankingTypes type, const std::string& json);
    // Whether the kind's data key holds a copy that still reads; one log line when it does not.
    bool HasStoredCopy(const Kind& kind, RankingTypes type) const;
    void GetList(const Kind& kind, std::map<RankingTypes, RankingList>& cache, RankingTypes type,
                 ListDone onDone);
    void RequestList(const Kind& kind, RankingTypes type, ListDone onDone);
    void OnListAnswer(const Kind& kind, std::map<RankingTypes, RankingList>& cache, RankingTypes type,
                      const ListDone& onDone, const GetLeaderboardResponseDTO& answer);
    void OnAllAnswer(RankingTypes type, const MapDone& onDone, const GetAllLeaderboardsResponseDTO& answer);
    const RankingList* Entry(const std::map<RankingTypes, RankingList>& cache, RankingTypes type) const;
    const RankingMap* AllEntry(RankingTypes type) const;

    bool _shouldWorkOffline = false;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    std::map<RankingTypes, RankingList> _globalRankings;
    std::map<RankingTypes, RankingList> _localRankings;
    std::map<RankingTypes, RankingMap> _allRankings;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "RankingController"};
};

template <class Row>
std::vector<Row> RankingController::SortRankingList(bool liveData, std::vector<Row> list) {
    if (liveData) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Row& a, const Row& b) { return a.Rank < b.Rank; });
    } else {
        std::stable_sort(list.begin(), list.end(),
                         [](const Row& a, const Row& b) { return ScoreKey(a) > ScoreKey(b); });
    }
    return list;
}

}  // namespace quendle
