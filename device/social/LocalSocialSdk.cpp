/*
 * Simulates a social SDK: each asynchronous call draws its failure and is recorded at once, then
 * answers on the main thread after a configured delay, or not at all. Init sets _initialized,
 * which gates events and sign-in; sign-in sets _token, which gates graph reads and app requests.
 * Asynchronous calls check this state when the answer is due, the logging calls at once. Refusals
 * are recorded as well.
 */
#include "device/social/LocalSocialSdk.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "device/social/GeneratedPicture.h"
#include "engine/log/Log.h"

namespace device {

// Members are initialised in declaration order, so _settings must stay declared before the four
// members built from it.
LocalSocialSdk::LocalSocialSdk(SocialSdkSettings settings)
    : _settings(std::move(settings)),
      _init(_settings.init),
      _login(_settings.login),
      _graph(_settings.graph),
      _appRequest(_settings.appRequest) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete) {
    const bool fails = _init.NextFails();
    _record.Add("Init", {{"fails", fails}});
    // The call is already recorded; the callback is dropped without being run.
    if (_init.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_init.Answers().delaySeconds, [this, fails, done = std::move(onInitComplete)] {
        // A failed Init after a successful one does not undo it.
        _initialized = _initialized || !fails;
        _record.Add("InitCompleted", {{"initialized", _initialized}});
        if (done) {
            done();
        }
    });
}

void LocalSocialSdk::ActivateApp() {
    _record.Add("ActivateApp", {{"accepted", _initialized}});
    if (!_initialized) {
        engine::Log::Warning("[SOCIAL SDK] ActivateApp refused: the SDK is not initialised");
    }
}

namespace {

bool IsAppEventName(const std::string& name) {
    // The limit counts bytes: 40 pass, 41 do not. A dash or space may stand inside the name but
    // not first.
    if (name.empty() || name.size() > 40 || name.front() == '-' || name.front() == ' ') {
        return false;
    }
    for (const char c : name) {
        // isalnum is undefined for a negative char, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '-' && c != ' ') {
            return false;
        }
    }
    return true;
}

engine::JsonValue ParametersJson(const AppEventParameters& parameters) {
    engine::JsonValue recorded = engine::JsonValue::object();
    for (const auto& [key, value] : parameters) {
        recorded[key] = value;
    }
    return recorded;
}

}  // namespace

void LocalSocialSdk::LogAppEvent(std::string name, std::optional<float> valueToSum,
                                 AppEventParameters parameters) {
    constexpr std::size_t MaxParameters = 25;
    engine::JsonValue details = {{"name", name}};
    // Left out when absent, so the record tells no value from a value of 0.
    if (valueToSum) {
        details["valueToSum"] = *valueToSum;
    }
    details["parameters"] = ParametersJson(parameters);
    // The first reason that holds is the one reported; 25 parameters pass, 26 are refused.
    const char* refusal = !_initialized                       ? "not initialised"
                          : !IsAppEventName(name)             ? "invalid name"
                          : parameters.size() > MaxParameters ? "too many parameters"
                                                              : nullptr;
    if (refusal != nullptr) {
        details["refused"] = refusal;
        engine::Log::Warning(std::string("[SOCIAL SDK] App event refused: ") + refusal);
    }
    _record.Add("LogAppEvent", std::move(details));
}

void LocalSocialSdk::LogPurchase(float price, std::string currency, AppEventParameters parameters) {
    engine::JsonValue details = {
        {"price", price}, {"currency", currency}, {"parameters", ParametersJson(parameters)}};
    // Only initialisation is checked; price, currency and parameters are recorded as given.
    if (!_initialized) {
        details["refused"] = "not initialised";
        engine::Log::Warning("[SOCIAL SDK] Purchase refused: not initialised");
    }
    _record.Add("LogPurchase", std::move(details));
}

void LocalSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                              std::function<void(const SocialLoginResult&)> onResult) {
    const bool fails = _login.NextFails();
    _record.Add("LogInWithReadPermissions", {{"permissions", permissions}, {"fails", fails}});
    if (_login.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_login.Answers().delaySeconds, [this, fails, done = std::move(onResult)] {
        SocialLoginResult result;
        // The order decides between causes: a missing initialisation hides a drawn failure, which
        // hides a configured cancel. An Init that completes while this answer waits still counts.
        if (!_initialized) {
            result.error = "The SDK has not been initialised";
        } else if (fails) {
            result.error = "Sign-in failed";
        } else if (_settings.cancelLogin) {
            result.cancelled = true;
        } else {
            _token = SocialAccessToken{_settings.accessToken, _settings.userId};
        }
        // A failure leaves _token alone, so a failed sign-in after a successful one records error
        // and loggedIn both true. The token and the user id are recorded only as given or not.
        _record.Add("LogInCompleted", {{"cancelled", result.cancelled},
                                       {"error", !result.error.empty()},
                                       {"loggedIn", _token.has_value()},
                                       {"accessTokenGiven", _token && !_token->tokenString.empty()},
                                       {"userIdGiven", _token && !_token->userId.empty()}});
        if (done) {
            done(result);
        }
    });
}

void LocalSocialSdk::LogOut() {
    _record.Add("LogOut", {{"wasLoggedIn", _token.has_value()}});
    // Answers still waiting see this: a GraphGet made earlier, unless drawn to fail, then gets the
    // missing-token error.
    _token.reset();
}

namespace {

// rawResult is the dump of the same dictionary, so a reader of either sees the same message and
// code.
SocialGraphResult GraphError(std::string message, int code) {
    SocialGraphResult result;
    result.error = true;
    result.resultDictionary = {{"error", {{"message", std::move(message)}, {"code", code}}}};
    result.rawResult = result.resultDictionary.dump();
    return result;
}

}  // namespace

SocialGraphResult LocalSocialSdk::Answer(const std::string& path) const {
    if (!_token) {
        return GraphError("An active access token must be used to query information about the current user.",
                          2500);
    }
    // "me/friends" splits at index 2 into "me" and "friends"; with no slash the node is the whole
    // path and the edge is empty.
    const std::size_t slash = path.find('/');
    const std::string node = path.substr(0, slash);
    const std::string edge = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    if (node == "me" && edge == "friends") {
        SocialGraphResult result;
        engine::JsonValue data = engine::JsonValue::array();
        for (const std::string& id : _settings.friendIds) {
            data.push_back({{"id", id}});
        }
        result.resultDictionary = {{"data", std::move(data)}};
        result.rawResult = result.resultDictionary.dump();
        return result;
    }
    // "me" stands for the signed-in user, so it and the user's own id give the same picture.
    const std::string user = node == "me" ? _token->userId : node;
    const bool known =
        user == _token->userId ||
        std::find(_settings.friendIds.begin(), _settings.friendIds.end(), user) != _settings.friendIds.end();
    // rfind from position 0 tests the prefix, so "picture?width=50" passes; what follows the
    // prefix is ignored, as the size comes from the settings.
    if (!known || edge.rfind("picture", 0) != 0) {
        return GraphError("Unsupported get request.", 100);
    }
    SocialGraphResult result;
    // GeneratedPicture casts the size to unsigned, so 0 or less is raised to 1 first.
    const int size = std::clamp(_settings.pictureSize, 1, SocialSdkSettings::MaxPictureSize);
    result.texture = std::make_shared<const engine::Texture>(GeneratedPicture(user, size));
    return result;
}

void LocalSocialSdk::GraphGet(std::string path, std::function<void(const SocialGraphResult&)> onResult) {
    const bool fails = _graph.NextFails();
    const std::size_t slash = path.find('/');
    // The node is a user id unless it is "me": recorded only as which.
    const bool ofMe = path.substr(0, slash) == "me";
    _record.Add("GraphGet", {{"node", ofMe ? "me" : "id"},
                             {"edge", slash == std::string::npos ? std::string() : path.substr(slash + 1)},
                             {"fails", fails}});
    if (_graph.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(
        _graph.Answers().delaySeconds, [this, fails, path = std::move(path), done = std::move(onResult)] {
            // A drawn failure comes before the token check in Answer.
            const SocialGraphResult result =
                fails ? GraphError("An unknown error has occurred.", 1) : Answer(path);
            _record.Add("GraphAnswered", {{"error", result.error}, {"picture", result.texture != nullptr}});
            if (done) {
                done(result);
            }
        });
}

void LocalSocialSdk::AppRequest(std::string message,
                                std::function<void(const SocialAppRequestResult&)> onResult) {
    const bool fails = _appRequest.NextFails();
    _record.Add("AppRequest", {{"message", message}, {"fails", fails}});
    if (_appRequest.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_appRequest.Answers().delaySeconds, [this, fails, done = std::move(onResult)] {
        SocialAppRequestResult result;
        // Signing in while the answer waits is enough; the state at the time of the call does not
        // count.
        if (!_token) {
            result.error = "The user is not signed in";
        } else if (fails) {
            result.error = "The request could not be sent";
        } else {
            // The user sends it without choosing anyone here: the dialog's answer carries no recipients.
            result.rawResult = R"({"request":"local-request","to":[]})";
        }
        // Both failures get their raw JSON from the error text; success has set its own above.
        if (!result.error.empty()) {
            result.rawResult = engine::JsonValue({{"error", result.error}}).dump();
        }
        _record.Add("AppRequestCompleted", {{"error", !result.error.empty()}});
        if (done) {
            done(result);
        }
    });
}

}  // namespace device
