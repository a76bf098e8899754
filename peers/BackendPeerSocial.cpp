#include <charconv>
#include <utility>

#include "engine/json/JsonValue.h"
#include "peers/BackendPeer.h"

namespace peers {

void BackendPeer::ScriptSocialAccount(std::optional<SocialAccount> account) {
    const std::lock_guard lock(_socialMutex);
    _socialAccount = std::move(account);
}

bool BackendPeer::ScriptSocialAccount(std::string_view scripted) {
    const std::size_t first = scripted.find(':');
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

ScriptedReply BackendPeer::AnswerSocialLogin(const RecordedRequest& request) {
    const std::optional<std::string> sender = SenderOf(request);
    if (!sender) {
        return ScriptedReply{.status = 403};
    }
    SocialAccount account;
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

}  // namespace peers
