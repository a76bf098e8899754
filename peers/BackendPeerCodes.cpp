/*
 * Gives the backend peer its scripted return codes and its free gold timer, both resting on one
 * check of who sent a request. SenderOf finds the user id whose digest matches the "hash" header,
 * and that id then signs the reply. The handlers keep their state between requests, under a mutex
 * that is released before the reply is hashed.
 */
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "peers/BackendPeer.h"

#include "engine/crypto/Sha256.h"
#include "engine/json/Json.h"

namespace peers {
namespace {

// Any item that is not wholly a number or "none" rejects the list, so "0,,5" fails, while a
// trailing comma as in "0," passes as {0}. An empty list is refused too, since a script needs at
// least one entry.
std::optional<BackendPeer::Codes> ParseCodes(std::string_view list) {
    BackendPeer::Codes codes;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (item == "none") {
            codes.emplace_back();
            continue;
        }
        int code = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), code);
        if (error != std::errc() || end != item.data() + item.size()) {
            return std::nullopt;
        }
        codes.emplace_back(code);
    }
    return codes.empty() ? std::nullopt : std::optional(std::move(codes));
}

// The user ids the local sign-in peer hands out ("user-1", ...), and none before sign-in; the
// scripted social account's besides.
constexpr int KnownUsers = 32;

}  // namespace

// The digest can't be reversed, so each candidate id is hashed with the prefix, salt and body
// until one matches: the empty id, "user-1" to "user-32", then the scripted social account. That
// last step locks _socialMutex, so callers must not hold it.
std::optional<std::string> BackendPeer::SenderOf(const RecordedRequest& request) const {
    const auto body = engine::Json::Parse(request.body);
    const std::string salt = body ? engine::Json::Get<std::string>(*body, "salt", "") : std::string();
    const std::string hash = request.Header("hash");
    for (int user = 0; user <= KnownUsers; ++user) {
        const std::string id = user == 0 ? std::string() : "user-" + std::to_string(user);
        if (engine::Sha256::HashHex(_prefix + salt + id + request.body) == hash) {
            return id;
        }
    }
    if (const auto social = ScriptedSocialAccount();
        social && engine::Sha256::HashHex(_prefix + salt + social->userId + request.body) == hash) {
        return social->userId;
    }
    return std::nullopt;
}

void BackendPeer::ScriptCodes(const std::string& path, Codes codes) {
    struct Turns {
        std::mutex mutex;
        Codes codes;
        std::size_t next = 0;
    };
    // Shared, so that the position in the list outlives this call and stays common to copies of
    // the handler.
    auto turns = std::make_shared<Turns>();
    turns->codes = std::move(codes);
    _server.Handle(path, [this, turns](const RecordedRequest& request) {
        std::optional<int> code;
        {
            const std::lock_guard lock(turns->mutex);
            // The list must not be empty, or size() - 1 wraps around. With {0, none, 5} the first
            // request gets 0, the second no answer, and the third and later ones 5. A turn is used
            // up even when the sender turns out to be unknown.
            code = turns->codes[std::min(turns->next, turns->codes.size() - 1)];
            ++turns->next;
        }
        if (!code) {
            return ScriptedReply{.noAnswer = true};
        }
        const std::optional<std::string> sender = SenderOf(request);
        if (!sender) {
            return ScriptedReply{.status = 403};
        }
        return Signed(R"("success":true)", *code, *sender);
    });
}

void BackendPeer::HandleFreeGold() {
    _server.Handle("/app/claimFreeGold", [this](const RecordedRequest& request) {
        const std::optional<std::string> sender = SenderOf(request);
        if (!sender) {
            return ScriptedReply{.status = 403};
        }
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        long long due = 0;
        bool granted = false;
        {
            const std::lock_guard lock(_freeGoldMutex);
            // A new sender's entry starts at 0, so the first claim is granted. A claim at second
            // 1000 sets the due time to 22600; another at 5000 leaves it there and answers code 5
            // with 17600 seconds left. Test and update share one lock, so two simultaneous claims
            // can't both be granted.
            long long& next = _freeGoldDue[*sender];
            granted = next <= now;
            if (granted) {
                next = now + FreeGoldIntervalSeconds;
            }
            due = next;
        }
        return Signed(R"("freeGoldNextClaimTimestamp":)" + std::to_string(due) +
                          R"(,"freeGoldRemainingClaimTimestamp":)" + std::to_string(due - now),
                      granted ? 0 : 5, *sender);
    });
}

bool BackendPeer::ScriptCodes(std::string_view scripted) {
    const std::size_t equals = scripted.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return false;
    }
    // Parsed in full before anything is registered, so a bad list leaves the path's handler as it
    // was.
    auto codes = ParseCodes(scripted.substr(equals + 1));
    if (!codes) {
        return false;
    }
    ScriptCodes(std::string(scripted.substr(0, equals)), std::move(*codes));
    return true;
}

}  // namespace peers
