#include "tests/peers/server/BackendPeer.h"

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
    "/app/claimFreeGold",
    "/fbConnect",
    "/getFriends",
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

}  // namespace

BackendPeer::BackendPeer(std::string requestHashPrefix) : _prefix(std::move(requestHashPrefix)) {
    for (const char* path : signedPaths) {
        _server.Handle(path, [this](const RecordedRequest&) { return Signed(R"("success":true)"); });
    }
    for (const char* path :
         {"/app/getAppropriateJoinableGuilds", "/app/searchAppropriateGuilds", "/app/getGuild",
          "/app/createGuild", "/app/joinGuild", "/app/leaveGuild", "/app/updateGuild"}) {
        _server.Handle(path,
                       [this, fields = GuildFields(path)](const RecordedRequest&) { return Signed(fields); });
    }
    _server.Script(CountryLookupPath, {.body = R"({"status":"success","countryCode":"DE"})"});
    _server.Script("/base/supportTicket",
                   {.body = R"({"data":"ticket 1","hash":"","salt":"","success":true})"});
    _server.Script("/adminPanel/saveEditorLevels", {.body = R"({"serverReturnCode":0})"});
}

ScriptedReply BackendPeer::Signed(const std::string& fields) {
    const std::string salt = std::to_string(++_salt);
    const std::string body = R"({"salt":")" + salt + R"(","serverReturnCode":0,"serverTimestamp":)" +
                             std::to_string(UnixSeconds()) + "," + fields + "}";
    return {.headers = {{"hash", engine::Sha256::HashHex(_prefix + salt + body)}}, .body = body};
}

}  // namespace peers
