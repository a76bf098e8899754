#include "device/auth/LocalAnonymousAuth.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace device {
namespace {

constexpr std::size_t CredentialBytes = 32;

// What a stored credential may be: visible ASCII, as the hex this class writes is.
bool IsCredential(std::string_view text) {
    return !text.empty() && text.size() <= LocalAnonymousAuth::MaxCredentialBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

constexpr std::chrono::seconds ConnectTimeout{10};
constexpr std::chrono::seconds TotalTimeout{15};

std::string Text(const engine::JsonValue& object, const char* key) {
    return engine::Json::Get<std::string>(object, key, std::string());
}

// A sign-in's reply read as the account it gives.
std::function<void(AuthOutcome, const std::string&, const std::string&)> AccountOf(
    AnonymousAuth::SignInAnswer answer) {
    return [answer](AuthOutcome outcome, const std::string& text, const std::string& failure) {
        if (outcome != AuthOutcome::Completed) {
            answer(outcome, {}, failure);
            return;
        }
        const auto parsed = engine::Json::Parse(text);
        AuthAccount account;
        if (parsed && parsed->is_object()) {
            account.userId = Text(*parsed, "userId");
            account.displayName = Text(*parsed, "displayName");
            account.refreshToken = Text(*parsed, "refreshToken");
        }
        if (account.userId.empty() || account.refreshToken.empty()) {
            answer(AuthOutcome::Failed, {}, "the service's answer holds no account");
            return;
        }
        answer(AuthOutcome::Completed, account, {});
    };
}

}  // namespace

LocalAnonymousAuth::LocalAnonymousAuth(engine::MainThreadQueue& mainThread, std::string address,
                                       std::string caFile)
    : _mainThread(mainThread), _address(std::move(address)) {
    while (!_address.empty() && _address.back() == '/') {
        _address.pop_back();
    }
    engine::HttpClientSettings settings;
    settings.caFile = std::move(caFile);
    _http = std::make_unique<engine::HttpClient>(mainThread, std::move(settings));
}

LocalAnonymousAuth::~LocalAnonymousAuth() = default;

std::string LocalAnonymousAuth::DeviceCredential(std::string& error) const {
    const std::filesystem::path file = engine::Files::DataFolder() / CredentialFileName;
    // A file larger than any credential is not read; one that is not a credential (empty, or with
    // bytes the request's JSON cannot carry) is replaced, as a missing one is made.
    std::error_code sizeError;
    if (engine::Files::Exists(file) && std::filesystem::file_size(file, sizeError) <= MaxCredentialBytes &&
        !sizeError) {
        if (auto stored = engine::Files::ReadAllText(file); stored && IsCredential(*stored)) {
            return *stored;
        }
    }
    auto secret = engine::SecureRandom::Generate(CredentialBytes);
    if (!secret) {
        error = "no random source for the device credential";
        return {};
    }
    std::string credential = engine::Hex::Encode(secret.Value());
    if (!engine::Files::WriteAllText(file, credential, engine::FileAccess::OwnerOnly)) {
        error = "the device credential cannot be stored";
        return {};
    }
    return credential;
}

void LocalAnonymousAuth::Post(const std::string& path, std::string body,
                              std::function<void(AuthOutcome, const std::string&, const std::string&)> done) {
    if (_address.empty()) {
        _mainThread.Post(
            [done] { done(AuthOutcome::Failed, {}, "no authentication service address is set"); });
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = _address + path;
    request.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    request.body = std::move(body);
    request.connectTimeout = ConnectTimeout;
    request.totalTimeout = TotalTimeout;
    _http->Send(std::move(request), [done](engine::HttpResponse response) {
        if (response.error == engine::HttpError::Cancelled) {
            done(AuthOutcome::Cancelled, {}, "cancelled");
        } else if (response.error != engine::HttpError::None) {
            done(AuthOutcome::Failed, {},
                 "the service cannot be reached (" + std::string(ToString(response.error)) + ")");
        } else if (response.status != 200) {
            done(AuthOutcome::Failed, {}, "the service answered " + std::to_string(response.status));
        } else {
            done(AuthOutcome::Completed, response.body, {});
        }
    });
}

void LocalAnonymousAuth::SignInAnonymously(SignInAnswer answer) {
    std::string error;
    const std::string credential = DeviceCredential(error);
    if (credential.empty()) {
        _mainThread.Post([answer, error] { answer(AuthOutcome::Failed, {}, error); });
        return;
    }
    engine::JsonValue body = engine::JsonValue::object();
    body["deviceCredential"] = credential;
    Post(SignInPath, engine::Json::Dump(body), AccountOf(std::move(answer)));
}

void LocalAnonymousAuth::SignInWithPassword(const std::string& userId, const std::string& password,
                                            SignInAnswer answer) {
    engine::JsonValue body = engine::JsonValue::object();
    body["userId"] = userId;
    body["password"] = password;
    Post(PasswordSignInPath, engine::Json::Dump(body), AccountOf(std::move(answer)));
}

void LocalAnonymousAuth::GetIdToken(const AuthAccount& account, bool forceRefresh, TokenAnswer answer) {
    engine::JsonValue body = engine::JsonValue::object();
    body["userId"] = account.userId;
    body["refreshToken"] = account.refreshToken;
    body["forceRefresh"] = forceRefresh;
    Post(TokenPath, engine::Json::Dump(body),
         [answer](AuthOutcome outcome, const std::string& text, const std::string& failure) {
             if (outcome != AuthOutcome::Completed) {
                 answer(outcome, {}, failure);
                 return;
             }
             const auto parsed = engine::Json::Parse(text);
             if (!parsed || !parsed->is_object()) {
                 answer(AuthOutcome::Failed, {}, "the service's answer is unreadable");
                 return;
             }
             answer(AuthOutcome::Completed, Text(*parsed, "idToken"), {});
         });
}

}  // namespace device
