#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/ad_mediation/AdMediation.h"
#include "engine/event/EventToken.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/ads/IAdProviderAdapter.h"
#include "framework/core/AdvertisementData.h"
#include "framework/core/IAdManager.h"
#include "platform_clients/core/RequestStatus.h"

namespace norvo {

class MainThreadCallbackList;
class SDKInitializationStep;

// The ad module's provider over the ad-mediation SDK. Once the SDK's start step has finished it
// keeps one rewarded ad and one interstitial loaded (after remote-configured delays, retrying
// failures after 2, 4, 8, 16, 32 s, then 2 s again), keeps a banner with its own retry, turns
// every SDK callback into the hub's events and records each request's outcome and each paid
// impression in the advertisement record. SDK callbacks arrive on the SDK's threads and are
// handled on the main thread (through the host's main-thread list); waits run on the host and
// count real time.
class MAXAdProviderAdapter final : public IAdProviderAdapter,
                                   public std::enable_shared_from_this<MAXAdProviderAdapter> {
public:
    static constexpr std::string_view providerKey = "max";

    explicit MAXAdProviderAdapter(IAdEventHub& hub);
    ~MAXAdProviderAdapter() override;

    engine::ConcurrentEvent<bool>& BannerVisibilityChanged() override { return _bannerVisibilityChanged; }
    bool IsAdapterReady() const override { return _initialized; }
    void Initialize(const AdSettings& settings) override;
    void ShowInterstitialAd(InterstitialAdContext context) override;
    void ShowRewardedAd(const std::string& context) override;
    void ShowBannerAd(BannerPosition position, int width, int height) override;
    void HideBannerAd() override;
    bool RewardedAdReadyToShow() override;
    bool InterstitialAdReadyToShow() override;
    ConsentApplicability IsConsentApplicable() const override { return _consentApplicability; }
    float GetBannerHeight(float width) const override;

    // Consecutive load failures of the type, cycling 1 to 5; 0 after a load.
    int RequestFailCount(AdvertisementData::AdType type) const;

private:
    using Work = std::function<void(MAXAdProviderAdapter&)>;

    void OnProviderStarted();
    void RegisterCallbacks();
    void RequestConsentApplicability();
    void OnConsentAnswer(platform_clients::RequestStatus status, bool applicable);
    void RequestInterstitial(int coolOff);
    void RequestRewarded(int coolOff);
    void LoadWithDelay(bool interstitial, std::string_view key);
    void RequestBanner(double delay);
    void StopBannerRoutine();
    // Runs the work on the main thread; dropped once the adapter is gone.
    void Post(Work work);
    engine::RoutineHandle After(double seconds, Work work, std::string name);
    std::string Keywords(AdvertisementData::AdType type) const;
    std::string ContextName() const;
    bool UnitReady(bool interstitial) const;

    void OnInterstitialLoaded(const device::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const device::AdError& error);
    void OnInterstitialDisplayFailed(const std::string& unit, const device::AdError& error);
    void OnInterstitialClosed(const device::AdInfo& info);
    void OnRewardedLoaded(const device::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const device::AdError& error);
    void OnRewardedShowFailed(const std::string& unit, const device::AdError& error);
    void OnReward(const device::AdInfo& info, const device::AdReward& reward);
    void OnRewardedClosed(const device::AdInfo& info);
    void OnPaidImpression(const device::AdInfo& info);
    void OnBannerLoaded(const device::AdInfo& info);
    void OnBannerFailed(const std::string& unit, const device::AdError& error);
    void OnBannerClicked(const device::AdInfo& info);

    IAdEventHub& _hub;
    engine::ConcurrentEvent<bool> _bannerVisibilityChanged;
    std::shared_ptr<device::AdMediation> _mediation;
    std::shared_ptr<SDKInitializationStep> _providerInitStep;
    engine::EventToken _providerStartedListener;
    engine::EventToken _consentListener;
    std::vector<std::function<void()>> _unregister;
    // The platform host's main-thread list, where the SDK's callbacks are handed.
    std::shared_ptr<MainThreadCallbackList> _mainThread;
    std::optional<std::string> rewardedAdContext;
    bool rewardedAdLoading = false;
    bool interstitialAdLoading = false;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    bool _initialized = false;
    int rewardedRequestFailCount = 0;
    int interstitialRequestFailCount = 0;
    int bannerRequestFailCount = 0;
    engine::RoutineHandle _bannerRoutine;
    bool _showBannerAfterLoad = false;
    bool _bannerLoaded = false;
    bool _bannerRequestPending = false;
    std::chrono::steady_clock::time_point _lastRewardedRequest;
    std::chrono::steady_clock::time_point _lastInterstitialRequest;
    device::AdViewPosition _bannerPosition = device::AdViewPosition::BottomCenter;
    std::string _lastShownRewardedContext;
    InterstitialAdContext _lastShownInterstitialContext = InterstitialAdContext::Default;
    ConsentApplicability _consentApplicability = ConsentApplicability::Unknown;
};

}  // namespace norvo
