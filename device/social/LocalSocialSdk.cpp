#include "device/social/LocalSocialSdk.h"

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

}  // namespace device
