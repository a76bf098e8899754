#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/peers/HttpsServer.h"

namespace peers {

// The game's own backend on a loopback HTTPS server: every game operation answers with a
// success reply signed as the backend signs it (a social login naming the account it belongs to, the friends'
// game accounts for their social ids) (the "hash" header over the request-hash prefix, the reply's salt and
// the body), the guild operations with one local guild, the country lookup answers "DE", the support ticket
// and the level upload are taken; free gold is granted to each sender once every six hours, answered as
// already claimed, with the seconds left, in between. Replies are signed for the empty user id, the one a
// player has before signing in.
class BackendPeer final {
public:
    // The path of the country lookup on this server.
    static constexpr const char* CountryLookupPath = "/geo/json";

    explicit BackendPeer(std::string requestHashPrefix);

    HttpsServer& Server() { return _server; }
    const HttpsServer& Server() const { return _server; }

    // Return codes for one signed operation, answered in turn (none: the request is never
    // answered), the last one again once the list is used up; each reply is signed for the
    // sender the request's digest names, and a request no known sender signed gets 403
    // (BackendPeerCodes.cpp).
    using Codes = std::vector<std::optional<int>>;
    void ScriptCodes(const std::string& path, Codes codes);
    // "PATH=CODE,CODE,..." with "none" for no answer, as the command line gives it.
    bool ScriptCodes(std::string_view scripted);

    // The game account "/fbConnect" says a social login belongs to, with the password that signs
    // the game in to it.
    struct SocialAccount {
        std::string userId;
        std::string password;
        std::string nickname;
        int trophy = 0;
    };
    // Later social logins belong to this account; none (as at the start): to the sender's own,
    // so the login only links the profile.
    void ScriptSocialAccount(std::optional<SocialAccount> account);
    // "USERID:NICKNAME:TROPHIES", as the command line gives it; the password is made from the id.
    bool ScriptSocialAccount(std::string_view scripted);
    // The account later social logins belong to; its user id is a known sender too, as once a
    // player switched to it the game signs in to it.
    std::optional<SocialAccount> ScriptedSocialAccount() const;
    static constexpr long long FreeGoldIntervalSeconds = 6 * 3600;

private:
    void HandleFreeGold();
    // Signed for the user id, as the backend signs a signed-in caller's reply.
    ScriptedReply Signed(const std::string& fields, int code = 0, const std::string& userId = "");
    // The user id whose digest the request's "hash" header carries, as the backend checks a
    // caller; none when no known one matches (BackendPeerCodes.cpp).
    std::optional<std::string> SenderOf(const RecordedRequest& request) const;
    ScriptedReply AnswerSocialLogin(const RecordedRequest& request);
    // A player for each social id the request lists, in its order.
    ScriptedReply AnswerFriends(const RecordedRequest& request);

    std::string _prefix;
    std::atomic<long> _salt{1000};
    mutable std::mutex _socialMutex;
    std::optional<SocialAccount> _socialAccount;
    // Per sender, when its next free gold is due (Unix seconds).
    std::mutex _freeGoldMutex;
    std::map<std::string, long long> _freeGoldDue;
    HttpsServer _server;
};

}  // namespace peers
