/*
 * Plays the sign-in service for tests by answering three paths on its server from in-memory maps.
 * A device credential or a user's password leads to a user and a refresh token, and that refresh
 * token leads to an id token, which UserOfToken maps back to the user. Tests steer the replies
 * through modes and a one-time hold, and read the counters. One mutex guards all of this state,
 * since the handlers and the test can run on different threads.
 */
#include "tests/peers/AuthPeer.h"

#include <nlohmann/json.hpp>

namespace peers {
namespace {

ScriptedReply Json(const nlohmann::json& body) {
    ScriptedReply reply;
    reply.body = body.dump();
    return reply;
}

// Callers come here only when the mode is not Answer. Whatever is not Fail becomes no answer, so
// Empty set as the sign-in mode goes unanswered too; only Token treats it separately.
ScriptedReply ByMode(AuthPeer::Mode mode) {
    ScriptedReply reply;
    if (mode == AuthPeer::Mode::Fail) {
        reply.status = 503;
        reply.body = R"({"error":"unavailable"})";
    } else {
        reply.noAnswer = true;
    }
    return reply;
}

}  // namespace

AuthPeer::AuthPeer() {
    _server.Handle("/signInAnonymously", [this](const RecordedRequest& request) { return SignIn(request); });
    _server.Handle("/signInWithPassword",
                   [this](const RecordedRequest& request) { return PasswordSignIn(request); });
    _server.Handle("/token", [this](const RecordedRequest& request) { return Token(request); });
}

// A sign-in still held would wait for good, so it is woken before the handlers, which capture this
// object, are taken off the server.
AuthPeer::~AuthPeer() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the mutex so that a waiting sign-in cannot miss the change between testing its
        // condition and going to sleep.
        _stopping = true;
    }
    _released.notify_all();
    _server.Unhandle("/signInAnonymously");
    _server.Unhandle("/signInWithPassword");
    _server.Unhandle("/token");
}

void AuthPeer::SetSignInMode(Mode mode) {
    const std::lock_guard lock(_mutex);
    _signInMode = mode;
}

// Holds one anonymous sign-in only: the request that meets the flag clears it. Password sign-ins
// are not held.
void AuthPeer::HoldNextSignIn() {
    const std::lock_guard lock(_mutex);
    _holdNext = true;
}

// Works on a sign-in that is already waiting; called earlier, it leaves the pending hold in place.
// SignIns going up is the sign to wait for, as the count and the hold change under one lock.
void AuthPeer::ReleaseHeldSignIn() {
    {
        const std::lock_guard lock(_mutex);
        _holding = false;
    }
    _released.notify_all();
}

void AuthPeer::SetTokenMode(Mode mode) {
    const std::lock_guard lock(_mutex);
    _tokenMode = mode;
}

// An id token this peer did not issue gives an empty string.
std::string AuthPeer::UserOfToken(const std::string& token) const {
    const std::lock_guard lock(_mutex);
    const auto found = _userOfToken.find(token);
    return found != _userOfToken.end() ? found->second : std::string();
}

int AuthPeer::SignIns() const {
    const std::lock_guard lock(_mutex);
    return _signIns;
}

void AuthPeer::AddAccount(const std::string& userId, const std::string& password) {
    const std::lock_guard lock(_mutex);
    _passwordOfUser[userId] = password;
}

int AuthPeer::PasswordSignIns() const {
    const std::lock_guard lock(_mutex);
    return _passwordSignIns;
}

int AuthPeer::TokenRequests() const {
    const std::lock_guard lock(_mutex);
    return _tokenRequests;
}

// Counts distinct device credentials; users put in by AddAccount are not among them.
int AuthPeer::Accounts() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_userOfCredential.size());
}

ScriptedReply AuthPeer::SignIn(const RecordedRequest& request) {
    std::unique_lock lock(_mutex);
    ++_signIns;
    if (_holdNext) {
        _holdNext = false;
        _holding = true;
        // The wait gives up the mutex, so the test can still read counters and set modes
        // meanwhile. The mode is looked at only afterwards, so one set during the hold decides
        // this reply.
        _released.wait(lock, [this] { return !_holding || _stopping; });
    }
    if (_signInMode != Mode::Answer) {
        return ByMode(_signInMode);
    }
    // With exceptions off, a malformed body parses to a discarded value, which is no object and so
    // ends in the 400 below.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("deviceCredential") || !body["deviceCredential"].is_string() ||
        body["deviceCredential"].get<std::string>().empty()) {
        ScriptedReply refused;
        refused.status = 400;
        return refused;
    }
    const std::string credential = body["deviceCredential"].get<std::string>();
    // A known credential keeps its user and the new name is dropped. The name is built before the
    // insertion, so the first credential finds size 0 and becomes user-1.
    auto [user, added] =
        _userOfCredential.try_emplace(credential, "user-" + std::to_string(_userOfCredential.size() + 1));
    // The counter is shared with the id tokens: a first sign-in followed by a token request gives
    // refresh-1 and idtoken-2.
    const std::string refresh = "refresh-" + std::to_string(++_issued);
    _userOfRefresh[refresh] = user->second;
    (void)added;
    return Json({{"userId", user->second}, {"displayName", "Anonymous"}, {"refreshToken", refresh}});
}

ScriptedReply AuthPeer::PasswordSignIn(const RecordedRequest& request) {
    const std::lock_guard lock(_mutex);
    ++_passwordSignIns;
    if (_signInMode != Mode::Answer) {
        return ByMode(_signInMode);
    }
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    const auto text = [&body](const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                               : std::string();
    };
    const std::string userId = text("userId");
    const auto known = _passwordOfUser.find(userId);
    // The order matters: the end check has to come before the found password is read.
    if (userId.empty() || known == _passwordOfUser.end() || known->second != text("password")) {
        ScriptedReply refused;
        refused.status = 401;
        return refused;
    }
    const std::string refresh = "refresh-" + std::to_string(++_issued);
    _userOfRefresh[refresh] = userId;
    return Json({{"userId", userId}, {"displayName", "Linked"}, {"refreshToken", refresh}});
}

ScriptedReply AuthPeer::Token(const RecordedRequest& request) {
    const std::lock_guard lock(_mutex);
    ++_tokenRequests;
    if (_tokenMode == Mode::Fail || _tokenMode == Mode::NoAnswer) {
        return ByMode(_tokenMode);
    }
    // A well-formed reply whose token is empty; nothing is issued or recorded.
    if (_tokenMode == Mode::Empty) {
        return Json({{"idToken", ""}});
    }
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    const std::string refresh =
        body.is_object() && body.contains("refreshToken") && body["refreshToken"].is_string()
            ? body["refreshToken"].get<std::string>()
            : std::string();
    // The refresh token is not used up, so it can be exchanged again for a new id token. A missing
    // or non-text one reads as empty, which matches no issued key and gets the 401.
    const auto user = _userOfRefresh.find(refresh);
    if (user == _userOfRefresh.end()) {
        ScriptedReply refused;
        refused.status = 401;
        return refused;
    }
    const std::string token = "idtoken-" + std::to_string(++_issued);
    _userOfToken[token] = user->second;
    return Json({{"idToken", token}});
}

}  // namespace peers
