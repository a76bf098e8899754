/*
 * Decides when rewarded, interstitial and banner ads are shown and passes the requests to a
 * provider adapter. Initialize creates the adapter and waits for the module's step;
 * OnModuleStepInitialized then subscribes to the game events, registers the interstitial rules and
 * sets _wired, without which ShowInterstitialAd refuses. The level and session handlers keep the
 * state on failures, progress and games played. ShowInterstitialAd and InterstitialAdReadyToShow
 * both go through CheckNorvoSDKInterstitialRules before they ask the adapter, whereas a rewarded
 * request can fall back to an interstitial without the rules.
 */
#include "framework/ads/AdManager.h"

#include <charconv>
#include <climits>
#include <ctime>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/DeviceClock.h"
#include "framework/ads/InterstitialAdRules.h"
#include "framework/ads/MAXAdProviderAdapter.h"
#include "framework/ads/modelling/UserModels.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {
namespace {

constexpr std::string_view Tag = "[AD MANAGEMENT] ";

// False for null data, a missing field, empty text, an overflow or trailing characters. The value
// may be written even then: "12a" read as an int stores 12 and still returns false, so callers
// must set their fallback after a failure.
template <class T>
bool ParseWhole(const GameEventData* data, std::size_t index, T& value) {
    if (data == nullptr || data->size() <= index) {
        return false;
    }
    const std::string& text = (*data)[index];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string LocalText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) > 0 ? text : "";
}

// Without a host or a test manager the answer is false, so the feature counts as off.
bool RemoteBool(std::string_view key) {
    NorvoGameManager* host = NorvoGameManager::Instance();
    IABTestingManager* ab = host != nullptr ? host->ABTestingManager() : nullptr;
    return ab != nullptr && ab->GetBool(key);
}

}  // namespace

AdManager::AdManager(AdapterFactory makeAdapter) : _makeAdapter(std::move(makeAdapter)) {
    if (!_makeAdapter) {
        _makeAdapter = [](IAdEventHub& hub) { return std::make_shared<MAXAdProviderAdapter>(hub); };
    }
}

AdManager::~AdManager() {
    // Both callbacks capture this, so they are removed before the members go; the adapter is
    // shared and may live longer than the manager.
    if (_adProvider) {
        _adProvider->BannerVisibilityChanged().Remove(_bannerVisibilityBinding);
    }
    if (const auto step = GetInitializationStep()) {
        step->Initialized().Remove(_moduleStepListener);
    }
}

void AdManager::Initialize(std::shared_ptr<IAdSettings> settings) {
    ModuleBase::Initialize(std::move(settings));
    // Null when the settings are missing or of another type. The adapter then exists but is not
    // initialized, and the module still goes on to wait for its step.
    const auto* adSettings = dynamic_cast<const AdSettings*>(GetSettings().get());
    // The manager passes itself as the event hub, so what the adapter raises goes to the listeners
    // subscribed here.
    _adProvider = _makeAdapter(*this);
    if (_adProvider) {
        if (adSettings != nullptr) {
            _adProvider->Initialize(*adSettings);
        } else {
            engine::Log::Error(std::string(Tag) + "The ad module has no ad settings; its adapter stays idle");
        }
        _bannerVisibilityBinding = _adProvider->BannerVisibilityChanged().Add(
            [this](bool visible) { CallbackBannerVisibilityChanged(visible); });
    }
    if (const auto step = GetInitializationStep()) {
        _moduleStepListener = step->Initialized().Add([this] { OnModuleStepInitialized(); });
    }
}

void AdManager::OnModuleStepInitialized() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr) {
        events->SubscribeGameEvent(GameEventType::OnLevelFailed,
                                   [this](const GameEventData* data) { OnLevelFailed(data); });
        events->SubscribeGameEvent(GameEventType::OnLevelPassed,
                                   [this](const GameEventData*) { OnLevelPassed(); });
        events->SubscribeGameEvent(GameEventType::OnLevelStarted,
                                   [this](const GameEventData* data) { OnLevelStarted(data); });
        SubscribeRewardedAdRewarded(
            [this](const std::string& context, const std::string&) { OnRewardedAdRewarded(context); });
        events->SubscribeGameEvent(GameEventType::OnSessionStart,
                                   [this](const GameEventData*) { OnSessionStart(); });
    }
    _configuration = std::make_unique<AdRuleConfiguration>();
    for (std::shared_ptr<const InterstitialAdRule> rule : DefaultInterstitialRules(*_configuration)) {
        // The lambda owns its rule through the shared pointer, so the rule lives as long as the
        // list entry. These entries are registered for the Default context alone.
        _rules.Add(InterstitialAdContext::Default, [rule = std::move(rule)] {
            InterstitialRuleResult result;
            result.pass = rule->CheckRule(result.debugReason, result.reason);
            return result;
        });
    }
    // Set before CompleteInitialization, so that code run from it can already ask for an
    // interstitial.
    _wired = true;
    CompleteInitialization();
}

void AdManager::OnLevelStarted(const GameEventData* data) {
    if (!ParseWhole(data, 0, _lastPlayedLevel)) {
        _lastPlayedLevel = INT_MAX;
    }
    engine::Log::Info("Current level:" + std::to_string(_lastPlayedLevel));
    // The fail time is handed over only when a level starts. A fail at 10:00 and a start at 10:01
    // make _lastFailTime 10:00; a start after a passed level leaves the older time in place.
    if (_lastLevelFailed) {
        _lastFailTime = _currentFailTime;
        engine::Log::Info("_lastFailTime:" + LocalText(_lastFailTime));
    }
    _currentRewardedWatchStatus = false;
    // Counts started levels, whether passed or not; ShowInterstitialAd sets it back to 0.
    ++_gamesPlayedSinceLastInterstitial;
}

void AdManager::OnLevelPassed() {
    _currentProgressLevel = 1.0f;
    _lastLevelFailed = false;
}

void AdManager::OnLevelFailed(const GameEventData* data) {
    // Field 1 holds the progress here, whereas OnLevelStarted reads the level from field 0.
    // Unreadable progress falls back to 1, the value of a passed level.
    if (!ParseWhole(data, 1, _currentProgressLevel)) {
        _currentProgressLevel = 1.0f;
    }
    _lastLevelFailed = true;
    // The device clock, which the level-fail rule reads too.
    _currentFailTime = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(engine::DeviceClock::Current().UtcNowMilliseconds().value));
    engine::Log::Info("_currentFailTime:" + LocalText(_currentFailTime));
}

void AdManager::OnSessionStart() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    AdvertisementData* record = data != nullptr && data->GetAdData() ? data->GetAdData()->Data() : nullptr;
    if (record == nullptr) {
        return;
    }
    using AdType = AdvertisementData::AdType;
    // With -1 the keywords say "default" for the start priority, as only values above 0 are
    // written out; the counts of 0 below restart the comparison with the too-many-ads limit for
    // the session.
    for (const AdType type : {AdType::BannerAd, AdType::RewardedAd, AdType::InterstitialAd}) {
        record->SetPriority(type, -1);
    }
    for (const AdType type : {AdType::BannerAd, AdType::RewardedAd, AdType::InterstitialAd}) {
        record->SetAdImpressionCount(type, 0);
    }
}

void AdManager::OnRewardedAdRewarded(const std::string& context) {
    _currentRewardedWatchStatus = true;
    if (context == ToString(InterstitialAdContext::InsteadOfRewarded)) {
        engine::Log::Info(std::string(Tag) + "Rewarded status setted by Interstitial Ad");
    }
}

void AdManager::ShowRewardedAd(const std::string& context) {
    if (!AdsEnabled()) {
        engine::Log::Warning(std::string(Tag) + "Ad Management Disabled, unable to show rewarded ad.");
        return;
    }
    std::string cleaned = NorvoExtensions::ToAlphanumericUnderscore(context);
    if (cleaned.empty()) {
        engine::Log::Error(std::string(Tag) +
                           "[ShowRewardedAd] Given context string is invalid. Should only have alphanumeric "
                           "characters, '-' or '_' in it. Fallback to \"default\".");
        cleaned = "default";
    }
    if (!_adProvider) {
        return;
    }
    if (_adProvider->RewardedAdReadyToShow()) {
        _adProvider->ShowRewardedAd(cleaned);
        return;
    }
    // The fallback needs the remote switch and a loaded interstitial. It leaves
    // _gamesPlayedSinceLastInterstitial as it is, since the adapter is called directly.
    if (!RemoteBool("showInterstitialInsteadOfRewarded")) {
        return;
    }
    if (!_adProvider->InterstitialAdReadyToShow()) {
        engine::Log::Info("[MAX AD PROVIDER] Interstitial not ready to show instead of Rewarded Ad");
        return;
    }
    engine::Log::Info("[MAX AD PROVIDER] Showing Interstitial instead of Rewarded Ad");
    _adProvider->ShowInterstitialAd(InterstitialAdContext::InsteadOfRewarded);
}

bool AdManager::RewardedAdReadyToShow() const {
    if (!AdsEnabled() || !_adProvider) {
        return false;
    }
    if (_adProvider->RewardedAdReadyToShow()) {
        return true;
    }
    // Uses the conditions of ShowRewardedAd, so true also covers an interstitial shown in place of
    // the rewarded ad.
    return RemoteBool("showInterstitialInsteadOfRewarded") && _adProvider->InterstitialAdReadyToShow();
}

std::string AdManager::InterstitialAdUnitId() const {
    const auto settings = GetSettings();
    return settings != nullptr ? settings->GetInterstitialAdID() : std::string();
}

bool AdManager::ShowInterstitialAd(InterstitialAdContext context) {
    if (!_wired) {
        // The rules read state that exists only once the module is wired.
        engine::Log::Warning(std::string(Tag) + "Interstitial Ad is not ready.");
        return false;
    }
    InterstitialRuleResult result = CheckNorvoSDKInterstitialRules(context);
    if (result.pass) {
        if (_adProvider && _adProvider->InterstitialAdReadyToShow()) {
            // Reset and announced before the show call, so listeners hear of the trigger before
            // the adapter acts.
            _gamesPlayedSinceLastInterstitial = 0;
            CallbackInterstitialAdTriggered(std::string(ToString(context)), InterstitialAdUnitId());
            _adProvider->ShowInterstitialAd(context);
            return true;
        }
        engine::Log::Warning(std::string(Tag) + "Interstitial Ad is not ready.");
        // The rules passed, so the reason is filled in here; otherwise the one from the rule check
        // is reported.
        result.reason = "adProviderNotReady";
    } else {
        engine::Log::Warning(std::string(Tag) + "[ShowInterstitialAd] " + result.debugReason);
    }
    CallbackInterstitialAdRejected(std::string(ToString(context)), InterstitialAdUnitId(), result.reason);
    return false;
}

// Runs for mere readiness queries too, so asking whether an ad is ready can also set the override
// choice.
InterstitialRuleResult AdManager::CheckNorvoSDKInterstitialRules(InterstitialAdContext context) {
    const bool enabled = AdsEnabled();
    NorvoGameManager* host = NorvoGameManager::Instance();
    IABTestingManager* ab = host != nullptr ? host->ABTestingManager() : nullptr;
    if (enabled && ab != nullptr && ab->GetBool("useMLConfigs")) {
        const IMachineLearningManager* ml = host->MLManager();
        const AdToleratorModel* model = ml != nullptr ? ml->AdToleratorModel() : nullptr;
        const bool tolerator = model != nullptr && model->IsAdTolerator();
        // A missing manager or model counts as not tolerant. The overrides are set before the
        // rules run, so the choice is made by the time a rule reads a remote value.
        ab->SetMLOverrides(tolerator ? MLConfigKeys::AdToleratorTrue : MLConfigKeys::AdToleratorFalse);
    }
    return _rules.Check(context, enabled);
}

bool AdManager::InterstitialAdReadyToShow(InterstitialAdContext context) {
    // Before wiring, an empty result is used; the second test of _wired keeps the answer false
    // whatever that result holds. Unlike ShowInterstitialAd, this method raises no rejected event.
    const InterstitialRuleResult result =
        _wired ? CheckNorvoSDKInterstitialRules(context) : InterstitialRuleResult{};
    if (!result.pass) {
        engine::Log::Warning(std::string(Tag) + "[InterstitialAdReadyToShow] " + result.debugReason);
        return false;
    }
    if (_wired && _adProvider && _adProvider->InterstitialAdReadyToShow()) {
        return true;
    }
    engine::Log::Warning(std::string(Tag) +
                         "[InterstitialAdReadyToShow] Ad provider is not ready to show an interstitial ad.");
    return false;
}

float AdManager::GetBannerHeight(float width) const {
    return _adProvider ? _adProvider->GetBannerHeight(width) : 0.0f;
}

void AdManager::ShowBannerAd(BannerPosition position, int width, int height) {
    if (!AdsEnabled()) {
        engine::Log::Warning(std::string(Tag) + "Ad Management Disabled, unable to show banner ad.");
        return;
    }
    if (_adProvider) {
        _adProvider->ShowBannerAd(position, width, height);
    }
}

// Not tied to the ads switch, so a banner already on screen can be hidden after ads are turned
// off.
void AdManager::HideBannerAd() {
    if (_adProvider) {
        _adProvider->HideBannerAd();
    }
}

ConsentApplicability AdManager::IsConsentApplicable() const {
    return _adProvider ? _adProvider->IsConsentApplicable() : ConsentApplicability::Unknown;
}

}  // namespace norvo
