/*
 * Fetches global, local and combined leaderboards, keeps the sorted rows in memory and, in offline
 * mode, stores the raw data with a save time in the preferences. A Get call asks the network when
 * offline mode is off or the stored copy is too old; otherwise it answers at once from memory.
 * Answers arrive later through a callback, which saves, sorts and caches the rows before it passes
 * them on. The global and local paths share their code, with a Kind supplying the keys and the
 * type, while the combined board has its own path. Start has to run first to set the controllers
 * and the mode.
 */
#include "game/social/RankingController.h"

#include <cmath>
#include <cstdio>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/settings/Settings.h"
#include "engine/time/CalendarTime.h"
#include "game/core/ControllerManager.h"
#include "game/core/QuendleUtil.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GetAllLeaderboardsResponseDTO.h"
#include "game/records/GetLeaderboardResponseDTO.h"
#include "game/records/RankingData.h"
#include "game/social/RankingSettings.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

using RankingList = RankingController::RankingList;

// The arguments are positional and do not follow the order of the JSON fields: level and score
// come before the rank. The rows keep the order of the players; sorting is left to the caller.
RankingList RowsOf(const std::vector<PlayerDTO>& players) {
    RankingList rows;
    rows.reserve(players.size());
    for (const PlayerDTO& p : players) {
        rows.emplace_back(p.userId, p.nickname, p.countryCode, p.currentLevel, p.highScore, p.rank);
    }
    return rows;
}

// Takes over only the type and the rows, so return code and other answer fields do not reach the
// stored copy.
RankingData DataOf(const GetLeaderboardResponseDTO& answer) {
    return RankingData{answer.leaderboardType, answer.leaderboard};
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Expects text that IsDigits has accepted, since another character would silently distort the
// value. There is no overflow check; ParseSaveTime passes four digits at most. "07" gives 0 * 10 +
// 0 = 0, then 0 * 10 + 7 = 7.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void RankingController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
    }
    // Read once, so a later change of the setting has no effect until Start runs again.
    _shouldWorkOffline = engine::Settings::Current<RankingSettings>().shouldWorkOffline;
    Initialize();
}

// Empties the memory caches only; the copies in the preferences stay. Row pointers that were
// handed to callbacks before are invalid afterwards.
void RankingController::Initialize() {
    _logController.Log("Initializing Ranking Manager");
    _globalRankings.clear();
    _localRankings.clear();
    _allRankings.clear();
}

// A Kind joins the request type a board accepts, its data key, its time key and its name for the
// log. It is static, so the returned reference stays valid for the asynchronous handlers too.
const RankingController::Kind& RankingController::Global() {
    static const Kind kind{RankingTypes::Global, GameConstants::TOKEN_GLOBAL_RANKING_DATA,
                           GameConstants::TOKEN_GLOBAL_RANKING_LIVE_TIME, "Global"};
    return kind;
}

const RankingController::Kind& RankingController::Local() {
    static const Kind kind{RankingTypes::Local, GameConstants::TOKEN_LOCAL_RANKING_DATA,
                           GameConstants::TOKEN_LOCAL_RANKING_LIVE_TIME, "Local"};
    return kind;
}

const RankingController::Kind& RankingController::All() {
    static const Kind kind{RankingTypes::All, GameConstants::TOKEN_ALL_RANKING_DATA,
                           GameConstants::TOKEN_ALL_RANKING_LIVE_TIME, "All"};
    return kind;
}

// These names become part of the preference keys through Key, so changing one would leave existing
// stored copies unfound. A value outside the enumerators comes back as its number.
std::string RankingController::TypeName(RankingTypes type) {
    switch (type) {
        case RankingTypes::None:
            return "None";
        case RankingTypes::Global:
            return "Global";
        case RankingTypes::Local:
            return "Local";
        case RankingTypes::All:
            return "All";
    }
    return std::to_string(static_cast<int>(type));
}

// Puts the type name in place of the first "{0}": the pattern "rows_{0}" with Local becomes
// "rows_Local". A pattern without the mark is returned unchanged, and then all types share one
// key.
std::string RankingController::Key(std::string_view pattern, RankingTypes type) {
    std::string key(pattern);
    if (auto at = key.find("{0}"); at != std::string::npos) {
        key.replace(at, 3, TypeName(type));
    }
    return key;
}

// --- Get -------------------------------------------------------------------------------------

void RankingController::GetGlobalRanking(RankingTypes type, ListDone onDone) {
    GetList(Global(), _globalRankings, type, std::move(onDone));
}

// The friend ids have no influence on the result; this overload forwards to the one without them.
void RankingController::GetGlobalRanking(RankingTypes type, const FriendIds&, ListDone onDone) {
    GetGlobalRanking(type, std::move(onDone));
}

void RankingController::GetLocalRanking(RankingTypes type, ListDone onDone) {
    GetList(Local(), _localRankings, type, std::move(onDone));
}

void RankingController::GetLocalRanking(RankingTypes type, const FriendIds&, ListDone onDone) {
    GetLocalRanking(type, std::move(onDone));
}

void RankingController::GetAllRanking(RankingTypes type, MapDone onDone) {
    if (!_shouldWorkOffline || CheckAllRankingShouldRequest(type)) {
        RequestAllRanking(type, {}, std::move(onDone));
        return;
    }
    // The flag tells whether a readable copy is stored, the pointer whether the boards are in
    // memory. After a fresh start the flag can be true while the pointer is null, so a callback
    // has to check both.
    velto::VeltoActionExtension::SafeInvoke(onDone, type, HasStoredCopy(All(), type), AllEntry(type));
}

void RankingController::GetAllRanking(RankingTypes type, const FriendIds&, MapDone onDone) {
    GetAllRanking(type, std::move(onDone));
}

// Chooses between the network and the memory cache. With offline mode off it asks each time and
// the age is not looked at. In offline mode it asks only when the save time is too old or
// unreadable, and otherwise calls onDone before returning, so callers must be ready for both an
// immediate and a later callback.
void RankingController::GetList(const Kind& kind, std::map<RankingTypes, RankingList>& cache,
                                RankingTypes type, ListDone onDone) {
    if (!_shouldWorkOffline || ShouldRequest(kind, type)) {
        RequestList(kind, type, std::move(onDone));
        return;
    }
    velto::VeltoActionExtension::SafeInvoke(onDone, type, HasStoredCopy(kind, type), Entry(cache, type));
}

// --- Staleness ---------------------------------------------------------------------------------

bool RankingController::CheckGlobalRankingShouldRequest(RankingTypes type) const {
    return ShouldRequest(Global(), type);
}

bool RankingController::CheckLocalRankingShouldRequest(RankingTypes type) const {
    return ShouldRequest(Local(), type);
}

bool RankingController::CheckAllRankingShouldRequest(RankingTypes type) const {
    return ShouldRequest(All(), type);
}

// Compares the age of the stored copy with the update frequency in minutes. Only the save time is
// looked at, not whether the data itself can be read. An age exactly equal to the limit still
// counts as fresh.
bool RankingController::ShouldRequest(const Kind& kind, RankingTypes type) const {
    const std::string key = Key(kind.timeKey, type);
    const engine::UnixMilliseconds now = QuendleUtil::CurrentTime();
    engine::Preferences& prefs = engine::Preferences::Current();
    // Without a saved time the copy is treated as one day old: 86400000 ms / 60000 = 1440 minutes,
    // which then goes through the same comparison.
    engine::UnixMilliseconds saved{now.value - 86400000};
    if (prefs.HasKey(key)) {
        auto parsed = ParseSaveTime(prefs.GetString(key));
        if (!parsed) {
            engine::Log::Warning("RankingController: unreadable save time under " + key + ", asking again");
            // Asking again also repairs the entry, since a successful answer in offline mode
            // writes a new save time.
            return true;
        }
        saved = *parsed;
    }
    const double minutes = static_cast<double>(now.value - saved.value) / 60000.0;
    return minutes > GameConstants::TOKEN_RANKING_UPDATE_FREQUENCY_MINUTE;
}

// --- Requests and answers ----------------------------------------------------------------------

void RankingController::RequestGlobalRanking(RankingTypes type, const FriendIds&, ListDone onDone) {
    // Asks straight away, without the age check that GetList makes first.
    RequestList(Global(), type, std::move(onDone));
}

void RankingController::RequestLocalRanking(RankingTypes type, const FriendIds&, ListDone onDone) {
    RequestList(Local(), type, std::move(onDone));
}

// Sends the request only for the type that belongs to the kind, so the global board with type
// Local sends nothing. In that case, or when a controller is missing, the method returns without
// calling onDone.
void RankingController::RequestList(const Kind& kind, RankingTypes type, ListDone onDone) {
    NetworkController* network = _networkController.Get();
    UserController* user = _userController.Get();
    if (type != kind.ownType || network == nullptr || user == nullptr) {
        return;
    }
    const bool global = kind.ownType == RankingTypes::Global;
    // The answer may come after this controller is gone, so the handler holds an ObjectRef instead
    // of a bare this and drops the answer when it resolves to null. It captures a flag to pick the
    // kind and the cache again, which avoids keeping a reference to a member map.
    auto handler = [self = engine::ObjectRef<RankingController>(this), global, type,
                    onDone = std::move(onDone)](const GetLeaderboardResponseDTO& answer) {
        if (RankingController* owner = self.Get()) {
            owner->OnListAnswer(global ? Global() : Local(),
                                global ? owner->_globalRankings : owner->_localRankings, type, onDone,
                                answer);
        }
    };
    if (global) {
        network->GetGlobalLeaderboardRequest(user->GetCountryCode(), std::move(handler));
    } else {
        network->GetLocalLeaderboardRequest(user->GetCountryCode(), std::move(handler));
    }
}

void RankingController::RequestAllRanking(RankingTypes type, const FriendIds&, MapDone onDone) {
    NetworkController* network = _networkController.Get();
    UserController* user = _userController.Get();
    if (type != RankingTypes::All || network == nullptr || user == nullptr) {
        return;
    }
    // Follows the same pattern as RequestList: the reference is resolved when the answer arrives,
    // and the callback moves into the handler because it has to outlive this call.
    network->GetAllLeaderboardsRequest(
        user->GetCountryCode(), [self = engine::ObjectRef<RankingController>(this), type,
                                 onDone = std::move(onDone)](const GetAllLeaderboardsResponseDTO& answer) {
            if (RankingController* owner = self.Get()) {
                owner->OnAllAnswer(type, onDone, answer);
            }
        });
}

// Return code 0 means success. On another code, offline mode falls back to what is already held,
// and otherwise the callback gets false and a null pointer. A failure changes neither the cache
// nor the stored copy.
void RankingController::OnListAnswer(const Kind& kind, std::map<RankingTypes, RankingList>& cache,
                                     RankingTypes type, const ListDone& onDone,
                                     const GetLeaderboardResponseDTO& answer) {
    if (answer.serverReturnCode != 0) {
        if (!_shouldWorkOffline) {
            velto::VeltoActionExtension::SafeInvoke(onDone, type, false,
                                                    static_cast<const RankingList*>(nullptr));
        } else {
            velto::VeltoActionExtension::SafeInvoke(onDone, type, HasStoredCopy(kind, type),
                                                    Entry(cache, type));
        }
        return;
    }
    const RankingData data = DataOf(answer);
    // The rows are stored in the order of the answer and sorted only for the cache, so whoever
    // reads the stored text has to sort again.
    Save(kind, type, engine::RecordJson::ToText(data));
    // References into a std::map survive later insertions, so the pointer passed on stays valid
    // until the cache is cleared. The next answer for the same type replaces the rows behind it.
    RankingList& entry = cache[type];
    entry = SortRankingList(true, RowsOf(data.leaderboard));
    velto::VeltoActionExtension::SafeInvoke(onDone, type, true, static_cast<const RankingList*>(&entry));
}

// Treats return codes as OnListAnswer does, but fills a map from board name to rows. The boards go
// through JSON text and back, so the memory copy follows the same parsing rules as the stored
// text, such as leaving out boards without a type name.
void RankingController::OnAllAnswer(RankingTypes type, const MapDone& onDone,
                                    const GetAllLeaderboardsResponseDTO& answer) {
    if (answer.serverReturnCode != 0) {
        if (!_shouldWorkOffline) {
            velto::VeltoActionExtension::SafeInvoke(onDone, type, false,
                                                    static_cast<const RankingMap*>(nullptr));
        } else {
            velto::VeltoActionExtension::SafeInvoke(onDone, type, HasStoredCopy(All(), type), AllEntry(type));
        }
        return;
    }
    AllRankingData data;
    for (const GetLeaderboardResponseDTO& board : answer.leaderboards) {
        data.leaderboards.push_back(DataOf(board));
    }
    const std::string json = engine::RecordJson::ToText(data);
    Save(All(), type, json);
    RankingMap& inner = _allRankings[type];
    if (auto parsed = ParseAllBasicRankingData(json)) {
        for (auto& [name, rows] : *parsed) {
            // Boards are replaced by name: one missing from this answer keeps the rows it got from
            // an earlier one.
            inner[name] = SortRankingList(true, std::move(rows));
        }
    }
    velto::VeltoActionExtension::SafeInvoke(onDone, type, true, static_cast<const RankingMap*>(&inner));
}

// --- Stored copies -----------------------------------------------------------------------------

void RankingController::SaveGlobalRankingData(RankingTypes type, const std::string& json) {
    Save(Global(), type, json);
}

void RankingController::SaveLocalRankingData(RankingTypes type, const std::string& json) {
    Save(Local(), type, json);
}

void RankingController::SaveAllRankingData(RankingTypes type, const std::string& json) {
    Save(All(), type, json);
}

// Does nothing unless offline mode is on, so the answer handlers can call it unconditionally. Data
// and save time have separate keys and are written together; without the new time, ShouldRequest
// would judge the fresh data by the age of the previous copy.
void RankingController::Save(const Kind& kind, RankingTypes type, const std::string& json) {
    if (!_shouldWorkOffline) {
        return;
    }
    _logController.Log("Saving " + std::string(kind.name) + " Ranking. Ranking Type > " + TypeName(type));
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetString(Key(kind.dataKey, type), json);
    prefs.SetString(Key(kind.timeKey, type), SaveTimeText(QuendleUtil::CurrentTime()));
}

// A copy counts only if its text parses, so a damaged entry is logged and reported as none. The
// combined board is stored in another record type than the single ones, which is why the kind
// decides how the text is read.
bool RankingController::HasStoredCopy(const Kind& kind, RankingTypes type) const {
    const std::string key = Key(kind.dataKey, type);
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(key)) {
        return false;
    }
    const std::string json = prefs.GetString(key);
    const bool reads = kind.ownType == RankingTypes::All
                           ? engine::RecordJson::FromText<AllRankingData>(json).Ok()
                           : engine::RecordJson::FromText<RankingData>(json).Ok();
    if (!reads) {
        engine::Log::Warning("RankingController: unreadable stored copy under " + key + ", taken as none");
    }
    return reads;
}

std::optional<RankingList> RankingController::ParseBasicRankingData(std::string_view json) const {
    auto data = engine::RecordJson::FromText<RankingData>(json);
    if (!data) {
        return std::nullopt;
    }
    return RowsOf(data->leaderboard);
}

// Text that cannot be read gives nullopt, while readable text without boards gives an empty map.
// If two boards carry the same type name, the later one wins. The rows come back unsorted.
std::optional<RankingController::RankingMap> RankingController::ParseAllBasicRankingData(
    std::string_view json) const {
    auto data = engine::RecordJson::FromText<AllRankingData>(json);
    if (!data) {
        return std::nullopt;
    }
    RankingMap map;
    for (const RankingData& board : data->leaderboards) {
        if (board.leaderboardType.empty()) {
            engine::Log::Warning("RankingController: skipping a leaderboard without a type name");
            continue;
        }
        map[board.leaderboardType] = RowsOf(board.leaderboard);
    }
    return map;
}

// Uses find and not the index operator, which would add an empty list and make a board that was
// never loaded look like a loaded one. The result points into the cache and is null for an unknown
// type.
const RankingList* RankingController::Entry(const std::map<RankingTypes, RankingList>& cache,
                                            RankingTypes type) const {
    auto found = cache.find(type);
    return found != cache.end() ? &found->second : nullptr;
}

const RankingController::RankingMap* RankingController::AllEntry(RankingTypes type) const {
    auto found = _allRankings.find(type);
    return found != _allRankings.end() ? &found->second : nullptr;
}

// --- Sorting and time --------------------------------------------------------------------------

float RankingController::ScoreKey(const BaseRanking& row) {
    const float level = std::floor(static_cast<float>(row.CurrentLevel));
    const float score = std::floor(static_cast<float>(row.HighScore));
    // Level and score merge into one number, in which the level dominates while scores stay below
    // the multiplier. With a multiplier of 1000, for example, level 3 and score 50 would give
    // 3050, ahead of level 2 with score 900 at 2900.
    const float scaled = level * static_cast<float>(GameConstants::TOKEN_RANKING_SCORE_MULTIPLIER);
    return scaled + score;
}

// Writes the form ParseSaveTime expects, with zero padding that keeps the separators at fixed
// positions. Milliseconds are cut off first, so a copy can seem up to 999 ms older than it is. The
// text names no time zone, so writing and comparing have to use the same clock, here
// QuendleUtil::CurrentTime.
std::string RankingController::SaveTimeText(engine::UnixMilliseconds localTime) {
    const engine::CalendarTime t =
        engine::CalendarTime::FromUnix(engine::UnixMilliseconds{localTime.ToSeconds().value * 1000});
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

// Reads the text back in three stages: length and separators, then digits only, then a round trip
// through SaveTimeText. The length comes first because the indexing relies on it. Month or hour
// ranges are not checked one by one, as the round trip is there to reject values that the calendar
// shifts, such as a month 13.
std::optional<engine::UnixMilliseconds> RankingController::ParseSaveTime(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS"; a date that does not exist (02-30) does not read back the same.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const std::string_view parts[] = {text.substr(0, 4),  text.substr(5, 2),  text.substr(8, 2),
                                      text.substr(11, 2), text.substr(14, 2), text.substr(17, 2)};
    for (std::string_view part : parts) {
        if (!IsDigits(part)) {
            return std::nullopt;
        }
    }
    engine::CalendarTime t;
    t.year = Number(parts[0]);
    t.month = Number(parts[1]);
    t.day = Number(parts[2]);
    t.hour = Number(parts[3]);
    t.minute = Number(parts[4]);
    t.second = Number(parts[5]);
    const engine::UnixMilliseconds instant = t.ToUnix();
    if (SaveTimeText(instant) != text) {
        return std::nullopt;
    }
    return instant;
}

}  // namespace quendle
