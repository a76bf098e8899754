#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/social/SocialSdk.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct SocialSdkSettings {
    static constexpr std::string_view SettingsName = "SocialSdk";
    // Generated pictures are square, this many pixels a side, within 1 to MaxPictureSize.
    static constexpr int MaxPictureSize = 200;

    StandInAnswers init;
    // A sign-in scripted to fail answers an error; with cancelLogin the user cancels it.
    StandInAnswers login;
    bool cancelLogin = false;
    // The account a sign-in signs in.
    std::string userId = "100000000000001";
    std::string accessToken = "local-social-access-token";
    // The friends who use the app, as "me/friends" lists them.
    std::vector<std::string> friendIds;
    int pictureSize = 100;
    // A graph request scripted to fail answers the graph's error.
    StandInAnswers graph;
    StandInAnswers appRequest;
    QUENDLE_JSON_FIELDS(SocialSdkSettings, init, login, cancelLogin, userId, accessToken, friendIds,
                        pictureSize, graph, appRequest)
};

// The social SDK of this build: Init answers after its scripted delay; a call scripted to fail
// ends without initialising (the callback still comes, as the SDK's does), and with neverAnswer
// it never ends. App events are taken once initialised, named by 1 to 40 letters, digits,
// underscores, hyphens and spaces (not starting with a hyphen or a space) and with at most 25
// parameters, as the SDK takes them; anything else is refused with a warning. A sign-in needs
// the SDK initialised and signs in the scripted account (kept for the run, as the SDK keeps its
// session); the graph answers the signed-in user's friends ("me/friends": their ids under
// "data") and pictures ("<id or me>/picture...": a generated BMP for the user or a listed
// friend), and the graph's error for anything else or while signed out. Calls are recorded,
// stamped, in device/social_sdk.jsonl; ids and tokens only as whether one was given.
class LocalSocialSdk final : public SocialSdk {
public:
    explicit LocalSocialSdk(SocialSdkSettings settings = {});

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(std::string name, std::optional<float> valueToSum,
                     AppEventParameters parameters) override;
    void LogPurchase(float price, std::string currency, AppEventParameters parameters) override;

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const SocialLoginResult&)> onResult) override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return _token; }
    void LogOut() override;
    void GraphGet(std::string path, std::function<void(const SocialGraphResult&)> onResult) override;
    void AppRequest(std::string message,
                    std::function<void(const SocialAppRequestResult&)> onResult) override;

    void ScriptInit(StandInAnswers answers) { _init.Script(answers); }
    void ScriptLogin(StandInAnswers answers, bool cancel = false) {
        _login.Script(answers);
        _settings.cancelLogin = cancel;
    }
    void ScriptGraph(StandInAnswers answers) { _graph.Script(answers); }
    const CallRecord& Record() const { return _record; }

private:
    SocialGraphResult Answer(const std::string& path) const;

    SocialSdkSettings _settings;
    ScriptedCalls _init;
    ScriptedCalls _login;
    ScriptedCalls _graph;
    ScriptedCalls _appRequest;
    CallRecord _record{"social_sdk", CallRecord::Stamps::ServiceAndTime};
    bool _initialized = false;
    std::optional<SocialAccessToken> _token;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
