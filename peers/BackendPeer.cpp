#include "peers/BackendPeer.h"

#include <chrono>

#include "engine/crypto/Sha256.h"

namespace peers {
namespace {

// The operations whose replies carry the backend's envelope and signature.
constexpr const char* signedPaths[] = {
    "/app/syncUserData",
    "/app/getGlobalLeaderboard",
    "/app/getLocalLeaderboard",
    "/app/getAllLeaderboards",
    "/app/getTournamentData",
    "/app/updateTournamentProgress",
    "/app/claimTournamentReward",
    "/app/getAppropriateJoinableGuilds",
    "/app/searchAppropriateGuilds",
    "/app/getGuild",
    "/app/createGuild",
    "/app/joinGuild",
    "/app/leaveGuild",
    "/app/updateGuild",
    "/app/purchaseProduct",
    "/app/verifySubscriptionRewards",
    "/app/claimSubscriptionRewards",
};

// One guild row as the backend sends it, its one member the local player.
constexpr const char* guildRow =
    R"("guild":{"guildName":"Local Bricks","guildDescription":"A guild of the local peers","countryCode":"de",)"
    R"("leaderMemberId":"","minLevelRequirement":0,"avatar":1,"status":1,"totalGuildScore":120,"totalWeeklyHelp":4,)"
    R"("members":[{"memberId":"","facebookId":"","nickname":"Local Player","countryCode":"de","currentLevel":3,)"
    R"("highScore":1200,"guildScore":120,"weeklyHelp":4,"joinTimestamp":1798300000}]})";

// The guild operations' answers: the list ones suggest the one local guild, the others answer as
// that guild (a created one gets an id of its own).
std::string GuildFields(const std::string& path) {
    const std::string guild = std::string(R"("guildId":"g-local-1",)") + guildRow;
    if (path == "/app/getAppropriateJoinableGuilds" || path == "/app/searchAppropriateGuilds" ||
        path == "/app/leaveGuild") {
        return R"("guilds":[{)" + guild + "}]";
    }
    if (path == "/app/createGuild") {
        return std::string(R"("guildId":"g-local-2",)") + guildRow;
    }
    return guild;
}

long long UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A few players, in the backend's rank order.
constexpr const char* LeaderboardRows =
    R"([{"userId":"peer-1","nickname":"Ada","countryCode":"de","rank":1,"currentLevel":320,"highScore":9100},)"
    R"({"userId":"peer-2","nickname":"Bo","countryCode":"tr","rank":2,"currentLevel":210,"highScore":4400},)"
    R"({"userId":"peer-3","nickname":"Cy","countryCode":"fr","rank":3,"currentLevel":95,"highScore":1200}])";

// What a path answers besides the envelope.
std::string FieldsOf(const std::string& path) {
    if (path == "/app/getGlobalLeaderboard" || path == "/app/getLocalLeaderboard") {
        const char* type = path == "/app/getGlobalLeaderboard" ? "global" : "local";
        return std::string(R"("leaderboardType":")") + type + R"(","leaderboard":)" + LeaderboardRows;
    }
    if (path == "/app/getAllLeaderboards") {
        return std::string(R"("leaderboards":[{"leaderboardType":"global","leaderboard":)") +
               LeaderboardRows + R"(},{"leaderboardType":"local","leaderboard":)" + LeaderboardRows + "}]";
    }
    if (path == "/app/getTournamentData") {
        // A group running for another week.
        return R"("isJoinedToTournament":true,"isTournamentFinished":false,"tournamentData":)"
               R"({"tournamentBaseId":"peer-base","tournamentGroupId":"peer-group","endTimestamp":)" +
               std::to_string(UnixSeconds() + 7 * 86400) +
               R"(},"tournament":[{"userId":"peer-1","nickname":"Ada","countryCode":"de","rank":1,"brickAmount":640},)"
               R"({"userId":"peer-2","nickname":"Bo","countryCode":"tr","rank":2,"brickAmount":210}])";
    }
    return R"("success":true)";
}

}  // namespace

BackendPeer::BackendPeer(std::string requestHashPrefix) : _prefix(std::move(requestHashPrefix)) {
    for (const char* path : signedPaths) {
        _server.Handle(path, [this, path = std::string(path)](const RecordedRequest&) {
            return Signed(FieldsOf(path));
        });
    }
    for (const char* path :
         {"/app/getAppropriateJoinableGuilds", "/app/searchAppropriateGuilds", "/app/getGuild",
          "/app/createGuild", "/app/joinGuild", "/app/leaveGuild", "/app/updateGuild"}) {
        _server.Handle(path,
                       [this, fields = GuildFields(path)](const RecordedRequest&) { return Signed(fields); });
    }
    // A social login belongs to the sender's account or to the one scripted, and every social id
    // has a friend who plays (BackendPeerSocial.cpp).
    _server.Handle("/fbConnect",
                   [this](const RecordedRequest& request) { return AnswerSocialLogin(request); });
    _server.Handle("/getFriends", [this](const RecordedRequest& request) { return AnswerFriends(request); });
    HandleFreeGold();
    // The store's operations answer a signed-in player too; scripted by --codes.
    for (const char* path :
         {"/app/purchaseProduct", "/app/verifySubscriptionRewards", "/app/claimSubscriptionRewards"}) {
        ScriptCodes(path, {0});
    }
    _server.Script(CountryLookupPath, {.body = R"({"status":"success","countryCode":"DE"})"});
    _server.Script("/base/supportTicket",
                   {.body = R"({"data":"ticket 1","hash":"","salt":"","success":true})"});
    _server.Script("/adminPanel/saveEditorLevels", {.body = R"({"serverReturnCode":0})"});
}

ScriptedReply BackendPeer::Signed(const std::string& fields, int code, const std::string& userId) {
    const std::string salt = std::to_string(++_salt);
    const std::string body = R"({"salt":")" + salt + R"(","serverReturnCode":)" + std::to_string(code) +
                             R"(,"serverTimestamp":)" + std::to_string(UnixSeconds()) + "," + fields + "}";
    return {.headers = {{"hash", engine::Sha256::HashHex(_prefix + salt + userId + body)}}, .body = body};
}

}  // namespace peers
