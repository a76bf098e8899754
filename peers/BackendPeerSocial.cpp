/*
 * Answers social logins and friend lists for the backend peer, and holds the scripted account that
 * logins are matched to. The account is shared between the scripting calls and the request
 * handlers, so it is read and replaced under _socialMutex. Both handlers first identify the
 * sender, answer 403 if there is none, and sign the reply for that sender.
 */
#include <charconv>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "peers/BackendPeer.h"

namespace peers {

void BackendPeer::ScriptSocialAccount(std::optional<SocialAccount> account) {
    const std::lock_guard lock(_socialMutex);
    _socialAccount = std::move(account);
}

bool BackendPeer::ScriptSocialAccount(std::string_view scripted) {
    const std::size_t first = scripted.find(':');
    // A missing first colon carries over as npos, so one test of the second covers both.
    // "user-9:Ann:250" gives id "user-9", nickname "Ann" and 250 trophies. A nickname can't hold a
    // colon, as the rest would land in the trophies and fail to parse; an empty nickname is
    // accepted.
    const std::size_t second = first == std::string_view::npos ? first : scripted.find(':', first + 1);
    if (first == 0 || second == std::string_view::npos) {
        return false;
    }
    SocialAccount account;
    account.userId = std::string(scripted.substr(0, first));
    account.nickname = std::string(scripted.substr(first + 1, second - first - 1));
    const std::string_view trophies = scripted.substr(second + 1);
    const auto [end, error] =
        std::from_chars(trophies.data(), trophies.data() + trophies.size(), account.trophy);
    if (error != std::errc() || end != trophies.data() + trophies.size() || trophies.empty()) {
        return false;
    }
    account.password = "peer-password-" + account.userId;
    ScriptSocialAccount(std::move(account));
    return true;
}

std::optional<BackendPeer::SocialAccount> BackendPeer::ScriptedSocialAccount() const {
    const std::lock_guard lock(_socialMutex);
    return _socialAccount;
}

ScriptedReply BackendPeer::AnswerSocialLogin(const RecordedRequest& request) {
    // Done before _socialMutex is taken below: SenderOf locks the same mutex, which is not
    // recursive, and would deadlock inside the block.
    const std::optional<std::string> sender = SenderOf(request);
    if (!sender) {
        return ScriptedReply{.status = 403};
    }
    SocialAccount account;
    // Without a scripted account the reply names the sender's own id, with an empty password and
    // nickname and zero trophies.
    account.userId = *sender;
    {
        const std::lock_guard lock(_socialMutex);
        if (_socialAccount) {
            account = *_socialAccount;
        }
    }
    const engine::JsonValue fields = {{"success", true},
                                      {"userId", account.userId},
                                      {"password", account.password},
                                      {"nickname", account.nickname},
                                      {"trophy", account.trophy}};
    const std::string text = fields.dump();
    // The members without the object's braces, as Signed lays them into the envelope.
    return Signed(text.substr(1, text.size() - 2), 0, *sender);
}

ScriptedReply BackendPeer::AnswerFriends(const RecordedRequest& request) {
    const std::optional<std::string> sender = SenderOf(request);
    if (!sender) {
        return ScriptedReply{.status = 403};
    }
    static constexpr const char* Nicknames[] = {"Ada", "Bo", "Cy", "Dee", "Eli"};
    const auto body = engine::Json::Parse(request.body);
    // A body that isn't an object, or a list that isn't an array, counts as no ids and still gets
    // a success reply with no friends.
    const engine::JsonValue ids = body && body->is_object()
                                      ? body->value("friendFbIds", engine::JsonValue::array())
                                      : engine::JsonValue::array();
    engine::JsonValue friends = engine::JsonValue::array();
    std::size_t order = 0;
    for (const engine::JsonValue& id : ids.is_array() ? ids : engine::JsonValue::array()) {
        if (!id.is_string()) {
            continue;
        }
        // Every social id has a player here, with trophies that differ from one to the next.
        engine::JsonValue row = engine::JsonValue::object();
        // Numbered by accepted ids: ["a", 7, "b"] yields peer-friend-1 and peer-friend-2, because
        // the skipped entry doesn't advance the order.
        row["userId"] = "peer-friend-" + std::to_string(order + 1);
        row["fbId"] = id;
        row["nickname"] = Nicknames[order % std::size(Nicknames)];
        // Stepping by 3 modulo 7 visits seven different values out of rank order: 150, 600, 1050,
        // 450, 900, 300, 750. The eighth friend starts again at 150.
        row["trophy"] = static_cast<int>(150 * ((order * 3) % 7 + 1));
        friends.push_back(std::move(row));
        ++order;
    }
    const engine::JsonValue fields = {{"success", true}, {"friends", std::move(friends)}};
    const std::string text = fields.dump();
    // Signed puts a comma before the fields, so they must never be empty; "success" ensures that
    // even without friends.
    return Signed(text.substr(1, text.size() - 2), 0, *sender);
}

}  // namespace peers
