#pragma once

#include <string>
#include <string_view>

#include "device/ad_mediation/AdMediation.h"
#include "device/stand_in/AnswerScheduler.h"
#include "device/stand_in/CallRecord.h"
#include "device/stand_in/StandInAnswers.h"

namespace device {

// The settings record of the stand-in below.
struct AdMediationSettings {
    static constexpr std::string_view SettingsName = "AdMediation";
    StandInAnswers initialize;
    std::string countryCode = "US";
    std::string consentDialogState = "Unknown";
    QUENDLE_JSON_FIELDS(AdMediationSettings, initialize, countryCode, consentDialogState)
};

// The ad-mediation SDK of this build: InitializeSdk reports SdkInitialized after its scripted
// delay with the configured country and consent-dialog state. Without an SDK key, or for a call
// scripted to fail, it logs an error and never reports, as the SDK does. Calls are recorded in
// device/ad_mediation.jsonl, the key and the user id only as whether one is set.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(AdMediationSettings settings = {});

    void SetUserId(std::string userId) override;
    void SetVerboseLogging(bool verbose) override;
    void SetSdkKey(std::string sdkKey) override;
    engine::Event<const SdkConfiguration&>& SdkInitialized() override { return _sdkInitialized; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void ShowMediationDebugger() override;

    void ScriptInitialize(StandInAnswers answers) { _initialize.Script(answers); }
    const CallRecord& Record() const { return _record; }
    const std::string& UserId() const { return _userId; }

private:
    AdMediationSettings _settings;
    ScriptedCalls _initialize;
    CallRecord _record{"ad_mediation"};
    engine::Event<const SdkConfiguration&> _sdkInitialized;
    std::string _sdkKey;
    std::string _userId;
    bool _initialized = false;
    // Last, so that no answer outlives the state it touches.
    AnswerScheduler _answers;
};

}  // namespace device
