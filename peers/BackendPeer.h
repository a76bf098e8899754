#pragma once

#include <atomic>
#include <string>

#include "tests/peers/HttpsServer.h"

namespace peers {

// The game's own backend on a loopback HTTPS server: every game operation answers with a
// success reply signed as the backend signs it (the "hash" header over the request-hash prefix,
// the reply's salt and the body), the guild operations with one local guild, the country lookup
// answers "DE", the support ticket and the level upload are taken. Replies are signed for the empty user id,
// the one a player has before signing in.
class BackendPeer final {
public:
    // The path of the country lookup on this server.
    static constexpr const char* CountryLookupPath = "/geo/json";

    explicit BackendPeer(std::string requestHashPrefix);

    HttpsServer& Server() { return _server; }
    const HttpsServer& Server() const { return _server; }

private:
    ScriptedReply Signed(const std::string& fields);

    std::string _prefix;
    std::atomic<long> _salt{1000};
    HttpsServer _server;
};

}  // namespace peers
