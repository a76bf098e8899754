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
