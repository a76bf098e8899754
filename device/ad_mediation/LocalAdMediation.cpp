#include "device/ad_mediation/LocalAdMediation.h"

#include <utility>

#include "engine/log/Log.h"

namespace device {

LocalAdMediation::LocalAdMediation(AdMediationSettings settings)
    : _settings(std::move(settings)), _initialize(_settings.initialize) {}

void LocalAdMediation::SetUserId(std::string userId) {
    _record.Add("SetUserId", {{"userIdSet", !userId.empty()}});
    _userId = std::move(userId);
}

void LocalAdMediation::SetVerboseLogging(bool verbose) {
    _record.Add("SetVerboseLogging", {{"verbose", verbose}});
}

void LocalAdMediation::SetSdkKey(std::string sdkKey) {
    _record.Add("SetSdkKey", {{"keySet", !sdkKey.empty()}});
    _sdkKey = std::move(sdkKey);
}

void LocalAdMediation::InitializeSdk() {
    const bool fails = _initialize.NextFails();
    _record.Add("InitializeSdk", {{"keySet", !_sdkKey.empty()}, {"fails", fails}});
    if (_sdkKey.empty()) {
        engine::Log::Error("[AD MEDIATION] No SDK key is set; the SDK does not initialise");
        return;
    }
    if (fails) {
        engine::Log::Error("[AD MEDIATION] The SDK failed to initialise");
        return;
    }
    if (_initialize.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_initialize.Answers().delaySeconds, [this] {
        _initialized = true;
        _record.Add("SdkInitialized", {{"countryCode", _settings.countryCode},
                                       {"consentDialogState", _settings.consentDialogState}});
        _sdkInitialized.Invoke(SdkConfiguration{_settings.countryCode, _settings.consentDialogState});
    });
}

void LocalAdMediation::ShowMediationDebugger() {
    _record.Add("ShowMediationDebugger");
}

}  // namespace device
