#include "device/social/LocalSocialSdk.h"

#include <cctype>
#include <utility>

#include "engine/log/Log.h"

namespace device {

LocalSocialSdk::LocalSocialSdk(SocialSdkSettings settings) : _init(settings.init) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete) {
    const bool fails = _init.NextFails();
    _record.Add("Init", {{"fails", fails}});
    if (_init.Answers().neverAnswer) {
        return;
    }
    _answers.OnMainThread(_init.Answers().delaySeconds, [this, fails, done = std::move(onInitComplete)] {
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
    if (name.empty() || name.size() > 40 || name.front() == '-' || name.front() == ' ') {
        return false;
    }
    for (const char c : name) {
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
    if (valueToSum) {
        details["valueToSum"] = *valueToSum;
    }
    details["parameters"] = ParametersJson(parameters);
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
    if (!_initialized) {
        details["refused"] = "not initialised";
        engine::Log::Warning("[SOCIAL SDK] Purchase refused: not initialised");
    }
    _record.Add("LogPurchase", std::move(details));
}

}  // namespace device
