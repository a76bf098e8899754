#include "device/ad_mediation/LocalAdMediation.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"

namespace device {
namespace {

constexpr std::array<std::string_view, 4> UserActions{"watch", "closeEarly", "click", "displayFails"};

constexpr double LongestDelay = 3600.0;

// A script value the stand-in cannot play falls back with one line naming the key: an unknown
// user action to "watch", a load delay that is negative or not a number to 0, a longer one than
// an hour to an hour.
AdUnitScript Checked(AdUnitScript script) {
    const std::string unit = "[AD MEDIATION] adUnits \"" + script.adUnitId + "\": ";
    if (std::find(UserActions.begin(), UserActions.end(), script.userAction) == UserActions.end()) {
        engine::Log::Error(unit + "userAction: unknown value \"" + script.userAction +
                           "\"; the user watches");
        script.userAction = "watch";
    }
    double& delay = script.load.delaySeconds;
    if (!(delay >= 0.0)) {
        engine::Log::Error(unit + "load.delaySeconds: not a delay; loads answer at once");
        delay = 0.0;
    } else if (delay > LongestDelay) {
        engine::Log::Error(unit + "load.delaySeconds: longer than an hour; loads answer after an hour");
        delay = LongestDelay;
    }
    return script;
}

}  // namespace

LocalAdMediation::LocalAdMediation(AdMediationSettings settings)
    : _settings(std::move(settings)), _initialize(_settings.initialize) {
    for (const AdUnitScript& script : _settings.adUnits) {
        ScriptUnit(script);
    }
}

void LocalAdMediation::SetUserId(std::string userId) {
    _record.Add("SetUserId", {{"userIdSet", !userId.empty()}});
    _userId = std::move(userId);
}

void LocalAdMediation::SetVerboseLogging(bool verbose) {
    _record.Add("SetVerboseLogging", {{"verbose", verbose}});
}

void LocalAdMediation::SetTargetingKeywords(std::vector<std::string> keywords) {
    _record.Add("SetTargetingKeywords", {{"keywords", keywords}});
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

void LocalAdMediation::ScriptUnit(AdUnitScript script) {
    script = Checked(std::move(script));
    const std::lock_guard guard(_mutex);
    Unit& unit = _units[script.adUnitId];
    unit.loads.Script(script.load);
    unit.script = std::move(script);
}

std::string_view LocalAdMediation::Name(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return "Interstitial";
        case Kind::Rewarded:
            return "RewardedAd";
        case Kind::Banner:
            return "Banner";
    }
    return "";
}

LocalAdMediation::Unit& LocalAdMediation::UnitOf(const std::string& adUnitId) {
    auto [found, added] = _units.try_emplace(adUnitId);
    if (added) {
        found->second.script.adUnitId = adUnitId;
    }
    return found->second;
}

AdInfo LocalAdMediation::InfoOf(const Unit& unit) const {
    return AdInfo{unit.script.adUnitId, unit.script.network, unit.script.placement,
                  unit.script.revenue,  "stand-in-creative", unit.script.placement};
}

void LocalAdMediation::LoadInterstitial(const std::string& adUnitId) {
    Load(Kind::Interstitial, adUnitId);
}

void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Load(Kind::Rewarded, adUnitId);
}

void LocalAdMediation::Load(Kind kind, const std::string& adUnitId) {
    const std::lock_guard guard(_mutex);
    Unit& unit = UnitOf(adUnitId);
    const bool fails = unit.loads.NextFails();
    _record.Add("Load" + std::string(Name(kind)), {{"adUnitId", adUnitId}, {"fills", !fails}});
    if (unit.loads.Answers().neverAnswer) {
        return;
    }
    _answers.OnWorkerThread(
        unit.loads.Answers().delaySeconds,
        [this, kind, adUnitId, info = InfoOf(unit), fills = !fails] { Answer(kind, adUnitId, info, fills); });
}

void LocalAdMediation::Answer(Kind kind, const std::string& adUnitId, const AdInfo& info, bool filled) {
    if (filled) {
        const std::lock_guard guard(_mutex);
        UnitOf(adUnitId).ready = true;
    }
    const AdError noFill{"No fill", "stand-in: no ad to serve for " + adUnitId};
    switch (kind) {
        case Kind::Interstitial:
            filled ? _callbacks.interstitialLoaded.Invoke(adUnitId, info)
                   : _callbacks.interstitialLoadFailed.Invoke(adUnitId, noFill);
            break;
        case Kind::Rewarded:
            filled ? _callbacks.rewardedLoaded.Invoke(adUnitId, info)
                   : _callbacks.rewardedLoadFailed.Invoke(adUnitId, noFill);
            break;
        case Kind::Banner:
            if (filled) {
                _callbacks.bannerLoaded.Invoke(adUnitId, info);
                _callbacks.bannerRevenuePaid.Invoke(adUnitId, info);
            } else {
                _callbacks.bannerLoadFailed.Invoke(adUnitId, noFill);
            }
            break;
    }
}

bool LocalAdMediation::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(Kind::Interstitial, adUnitId);
}

bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(Kind::Rewarded, adUnitId);
}

bool LocalAdMediation::IsReady(Kind kind, const std::string& adUnitId) {
    const std::lock_guard guard(_mutex);
    const Unit& unit = UnitOf(adUnitId);
    if (unit.script.readinessFails) {
        _record.Add("Is" + std::string(Name(kind)) + "Ready", {{"adUnitId", adUnitId}, {"throws", true}});
        throw std::runtime_error("stand-in: the readiness call failed");
    }
    return unit.ready;
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnitId) {
    Show(Kind::Interstitial, adUnitId);
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    Show(Kind::Rewarded, adUnitId);
}

void LocalAdMediation::Show(Kind kind, const std::string& adUnitId) {
    const std::lock_guard guard(_mutex);
    Unit& unit = UnitOf(adUnitId);
    const std::string action = unit.ready ? unit.script.userAction : "notReady";
    unit.ready = false;
    _record.Add("Show" + std::string(Name(kind)), {{"adUnitId", adUnitId}, {"userAction", action}});
    _answers.OnWorkerThread(
        0.0, [this, kind, adUnitId, info = InfoOf(unit), action] { Watch(kind, adUnitId, info, action); });
}

void LocalAdMediation::Watch(Kind kind, const std::string& adUnitId, const AdInfo& info,
                             const std::string& action) {
    const bool rewarded = kind == Kind::Rewarded;
    if (action == "displayFails" || action == "notReady") {
        const AdError error{action == "notReady" ? "Ad not ready" : "Display failed", ""};
        rewarded ? _callbacks.rewardedDisplayFailed.Invoke(adUnitId, error, info)
                 : _callbacks.interstitialDisplayFailed.Invoke(adUnitId, error, info);
        return;
    }
    if (!rewarded) {
        _callbacks.interstitialDisplayed.Invoke(adUnitId, info);
    }
    rewarded ? _callbacks.rewardedRevenuePaid.Invoke(adUnitId, info)
             : _callbacks.interstitialRevenuePaid.Invoke(adUnitId, info);
    if (action == "click") {
        rewarded ? _callbacks.rewardedClicked.Invoke(adUnitId, info)
                 : _callbacks.interstitialClicked.Invoke(adUnitId, info);
    }
    if (rewarded && action != "closeEarly") {
        _callbacks.rewardedReceivedReward.Invoke(adUnitId, AdReward{"coins", 1, true}, info);
    }
    rewarded ? _callbacks.rewardedHidden.Invoke(adUnitId, info)
             : _callbacks.interstitialHidden.Invoke(adUnitId, info);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    _record.Add("CreateBanner",
                {{"adUnitId", adUnitId},
                 {"position", position == AdViewPosition::TopCenter ? "TopCenter" : "BottomCenter"}});
    Load(Kind::Banner, adUnitId);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, const std::string& color) {
    _record.Add("SetBannerBackgroundColor", {{"adUnitId", adUnitId}, {"color", color}});
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    _record.Add("ShowBanner", {{"adUnitId", adUnitId}});
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    _record.Add("HideBanner", {{"adUnitId", adUnitId}});
}

float LocalAdMediation::GetAdaptiveBannerHeight(float width) const {
    // Phones get the 50-point strip, screens as wide as a tablet's leaderboard the 90-point one.
    return width >= 728.0f ? 90.0f : 50.0f;
}

}  // namespace device
