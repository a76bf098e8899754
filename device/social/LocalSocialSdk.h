#pragma once

#include <string_view>

#include "device/social/SocialSdk.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct SocialSdkSettings {
    static constexpr std::string_view SettingsName = "SocialSdk";
    StandInAnswers init;
    QUENDLE_JSON_FIELDS(SocialSdkSettings, init)
};

// The social SDK of this build: Init answers after its scripted delay; a call scripted to fail
// ends without initialising (the callback still comes, as the SDK's does), and with neverAnswer
// it never ends. App events are taken once initialised, named by 1 to 40 letters, digits,
// underscores, hyphens and spaces (not starting with a hyphen or a space) and with at most 25
// parameters, as the SDK takes them; anything else is refused with a warning. Calls are
// recorded, stamped, in device/social_sdk.jsonl.
class LocalSocialSdk final : public SocialSdk {
public:
    explicit LocalSocialSdk(SocialSdkSettings settings = {});

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(std::string name, std::optional<float> valueToSum,
                     AppEventParameters parameters) override;
    void LogPurchase(float price, std::string currency, AppEventParameters parameters) override;

    void ScriptInit(StandInAnswers answers) { _init.Script(answers); }
    const CallRecord& Record() const { return _record; }

private:
    ScriptedCalls _init;
    CallRecord _record{"social_sdk", CallRecord::Stamps::ServiceAndTime};
    bool _initialized = false;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
