#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peers/HttpsServer.h"

namespace peers {

// The anonymous authentication service on loopback HTTPS, speaking the device stand-in's
// protocol: "/signInAnonymously" gives each device credential its own account (the same one
// every time), "/signInWithPassword" signs in to an account added with its password, "/token" a
// fresh ID token for an account's refresh token. A test can make either
// path fail, hang or (the token) answer empty, and asks which user a token belongs to, as the
// game's backend would.
class AuthPeer final {
public:
    enum class Mode { Answer, Fail, NoAnswer, Empty };

    AuthPeer();
    ~AuthPeer();
    AuthPeer(const AuthPeer&) = delete;
    AuthPeer& operator=(const AuthPeer&) = delete;

    std::string Address() const { return _server.Url(""); }
    std::vector<RecordedRequest> Requests() const { return _server.Requests(); }
    // The sign-in mode applies to both sign-ins.
    void SetSignInMode(Mode mode);
    // An account the game's backend gave a password for.
    void AddAccount(const std::string& userId, const std::string& password);
    void SetTokenMode(Mode mode);
    // The next sign-in is answered only once released (or when the peer stops).
    void HoldNextSignIn();
    void ReleaseHeldSignIn();
    // The user id of a token this peer issued; empty for any other text.
    std::string UserOfToken(const std::string& token) const;
    int SignIns() const;
    int PasswordSignIns() const;
    int TokenRequests() const;
    int Accounts() const;

private:
    ScriptedReply SignIn(const RecordedRequest& request);
    ScriptedReply PasswordSignIn(const RecordedRequest& request);
    ScriptedReply Token(const RecordedRequest& request);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _holdNext = false;
    bool _holding = false;
    bool _stopping = false;
    Mode _signInMode = Mode::Answer;
    Mode _tokenMode = Mode::Answer;
    std::map<std::string, std::string> _userOfCredential;
    std::map<std::string, std::string> _userOfRefresh;
    std::map<std::string, std::string> _passwordOfUser;
    std::map<std::string, std::string> _userOfToken;
    int _signIns = 0;
    int _passwordSignIns = 0;
    int _tokenRequests = 0;
    int _issued = 0;
    HttpsServer _server;
};

}  // namespace peers
