#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/IAdManager.h"
#include "framework/core/IConsentManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/IUIManager.h"
#include "framework/core/NorvoGameManager.h"

// The subscriptions of the analytics module, in the order they are registered, and the two guards
// every route runs in: a route's failure and an adaptor's failure stop at the module.

namespace norvo {
namespace {

using Data = AnalyticsEventData;

}  // namespace

void AnalyticsManager::Route(std::string_view eventName, const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        engine::Log::Error("[TRACK] " + std::string(eventName) + " is not tracked: " + error.what());
    } catch (...) {
        engine::Log::Error("[TRACK] " + std::string(eventName) + " is not tracked: an unknown error");
    }
}

void AnalyticsManager::CallEach(const std::vector<std::shared_ptr<AnalyticsAdaptor>>& adaptors,
                                std::string_view hookName,
                                const std::function<void(AnalyticsAdaptor&)>& hook) {
    for (const std::shared_ptr<AnalyticsAdaptor>& adaptor : adaptors) {
        try {
            hook(*adaptor);
        } catch (const std::exception& error) {
            engine::Log::Error("[TRACK] " + adaptor->Name() + " failed in " + std::string(hookName) + ": " +
                               error.what());
        } catch (...) {
            engine::Log::Error("[TRACK] " + adaptor->Name() + " failed in " + std::string(hookName) +
                               ": an unknown error");
        }
    }
}

void AnalyticsManager::SubscribeGame(GameEventType type, void (AnalyticsManager::*operation)(const Data&)) {
    IGameEventManager* events = NorvoGameManager::Instance()->GameEventManager();
    events->SubscribeGameEvent(type, [this, type, operation](const GameEventData* data) {
        Route(ToString(type), [&] { (this->*operation)(data != nullptr ? *data : Data{}); });
    });
}

void AnalyticsManager::SubscribeUI(UIEventType type, void (AnalyticsManager::*operation)(const Data&)) {
    IUIManager* ui = NorvoGameManager::Instance()->UIManager();
    const std::string name = "UI event " + std::to_string(static_cast<int>(type));
    ui->SubscribeUIEvent(
        type, {engine::HandlerKey::Of(this, operation), [this, name, operation](const UIEventData& data) {
                   Route(name, [&] { (this->*operation)(data); });
               }});
}

void AnalyticsManager::RegisterGameEvents() {
    SubscribeGame(GameEventType::OnHardcoreUserModelRan, &AnalyticsManager::TrackHardcoreUserModel);
    SubscribeGame(GameEventType::OnHighValueUserModelRan, &AnalyticsManager::TrackHighValueUserModel);
    SubscribeGame(GameEventType::OnAdChurnFeaturesReadyToSend, &AnalyticsManager::TrackAdChurnModel);
    SubscribeGame(GameEventType::OnAdChurnerSegmentAssignmentReady, &AnalyticsManager::TrackAdChurnSegments);
    SubscribeGame(GameEventType::OnLevelStarted, &AnalyticsManager::TrackLevelStart);
    SubscribeGame(GameEventType::OnLevelPassed, &AnalyticsManager::TrackLevelComplete);
    SubscribeGame(GameEventType::OnLevelFailed, &AnalyticsManager::TrackLevelFail);
    SubscribeGame(GameEventType::OnCustomTrackingEvent, &AnalyticsManager::TrackCustomEvent);
    SubscribeGame(GameEventType::OnTriggerTrackLevelProgress, &AnalyticsManager::TrackLevelProgress);
    SubscribeGame(GameEventType::OnLevelResumed, &AnalyticsManager::TrackLevelResumed);
    SubscribeGame(GameEventType::OnSessionStateUpdate, &AnalyticsManager::TrackSessionStateUpdate);
    SubscribeGame(GameEventType::OnLevelStateUpdate, &AnalyticsManager::TrackLevelStateUpdate);
    SubscribeGame(GameEventType::OnIAPRequest, &AnalyticsManager::TrackIAPRequested);
    SubscribeGame(GameEventType::OnIAPResponse, &AnalyticsManager::TrackIAPResponse);
    SubscribeGame(GameEventType::OnSubscriptionRequest, &AnalyticsManager::TrackSubscriptionRequested);
    SubscribeGame(GameEventType::OnSubscriptionResponse, &AnalyticsManager::TrackSubscriptionResponse);
    SubscribeGame(GameEventType::IDFAResponse, &AnalyticsManager::TrackIDFAResponse);
    SubscribeGame(GameEventType::OnSessionStart, &AnalyticsManager::TrackSessionStart);
    SubscribeGame(GameEventType::OnSessionEnd, &AnalyticsManager::TrackSessionEnd);
    SubscribeGame(GameEventType::OnSessionPause, &AnalyticsManager::TrackSessionPause);
    SubscribeGame(GameEventType::OnSessionContinue, &AnalyticsManager::TrackSessionContinue);
    SubscribeGame(GameEventType::SignUp, &AnalyticsManager::TrackSignUp);
    SubscribeGame(GameEventType::OnExternalEventCallback, &AnalyticsManager::TrackExternalEvent);
    SubscribeGame(GameEventType::OnNorvoConsentPopupOpened, &AnalyticsManager::TrackNorvoConsentPopupOpened);
    SubscribeGame(GameEventType::OnNorvoConsentPopupResult, &AnalyticsManager::TrackNorvoConsentPopupResult);
    SubscribeGame(GameEventType::OnATTPopupOpened, &AnalyticsManager::TrackATTPopupOpened);
    SubscribeGame(GameEventType::OnATTPopupResult, &AnalyticsManager::TrackATTPopupResult);
    SubscribeGame(GameEventType::OnATTBypassed, &AnalyticsManager::TrackATTBypassed);
}

void AnalyticsManager::RegisterUIEvents() {
    SubscribeUI(UIEventType::OnSoundButtonClicked, &AnalyticsManager::TrackSettingsSoundClick);
    SubscribeUI(UIEventType::OnVibrationButtonClicked, &AnalyticsManager::TrackSettingsVibrationClick);
    SubscribeUI(UIEventType::OnGDPRButtonClicked, &AnalyticsManager::TrackSettingsGDPRClick);
    SubscribeUI(UIEventType::OnConsentPopupOpened, &AnalyticsManager::TrackConsentPopupOpened);
}

void AnalyticsManager::RegisterAdEvents() {
    IAdManager& ads = *NorvoGameManager::Instance()->AdManager();
    using S = const std::string&;
    ads.SubscribeImpressionDataEvent([this](AdImpressionData data) {
        Route("ImpressionDataEvent", [&] { TrackCustomAdImpression(data); });
    });
    ads.SubscribeRewardedAdTriggered([this](S context, S adUnit) {
        Route("RewardedAdTriggered", [&] { TrackRewardedAdTrigger(context, adUnit); });
    });
    ads.SubscribeRewardedAdImpression(
        [this](S context, S network, S placement, double revenue, S adUnit, int priority) {
            Route("RewardedAdImpression",
                  [&] { TrackRewardedAdImpression(context, network, placement, revenue, adUnit, priority); });
        });
    ads.SubscribeRewardedAdClicked([this](S context, S adUnit) {
        Route("RewardedAdClicked", [&] { TrackRewardedAdClick(context, adUnit); });
    });
    ads.SubscribeRewardedAdDismissed([this](S context, S adUnit) {
        Route("RewardedAdDismissed", [&] { TrackRewardedAdDismiss(context, adUnit); });
    });
    ads.SubscribeRewardedAdStatusChanged([this](S adUnit, bool status) {
        Route("RewardedAdStatusChanged", [&] { TrackRewardedAdStatusChanged(adUnit, status); });
    });
    ads.SubscribeRewardedAdRewarded([this](S context, S adUnit) {
        Route("RewardedAdRewarded", [&] { TrackRewardedAdReward(context, adUnit); });
    });
    ads.SubscribeRewardedAdRequested([this](S adUnit, S keywords) {
        Route("RewardedAdRequested", [&] { TrackRewardedAdRequested(adUnit, keywords); });
    });
    ads.SubscribeRewardedAdLoaded(
        [this](S adUnit) { Route("RewardedAdLoaded", [&] { TrackRewardedAdLoaded(adUnit); }); });
    ads.SubscribeRewardedAdFailed([this](S adUnit, S reason) {
        Route("RewardedAdFailed", [&] { TrackRewardedAdFailed(adUnit, reason); });
    });
    ads.SubscribeInterstitialAdTriggered([this](S context, S adUnit) {
        Route("InterstitialAdTriggered", [&] { TrackInterstitialAdTrigger(context, adUnit); });
    });
    ads.SubscribeInterstitialAdRejected([this](S context, S adUnit, S reason) {
        Route("InterstitialAdRejected", [&] { TrackInsterstitialAdRejected(context, adUnit, reason); });
    });
    ads.SubscribeInterstitialAdImpression([this](S context, S network, S placement, double revenue, S adUnit,
                                                 int priority) {
        Route("InterstitialAdImpression",
              [&] { TrackInterstitialAdImpression(context, network, placement, revenue, adUnit, priority); });
    });
    ads.SubscribeInterstitialAdClicked([this](S context, S adUnit) {
        Route("InterstitialAdClicked", [&] { TrackInterstitialAdClick(context, adUnit); });
    });
    ads.SubscribeInterstitialAdDismissed([this](S context, S adUnit) {
        Route("InterstitialAdDismissed", [&] { TrackInterstitialAdDismiss(context, adUnit); });
    });
    ads.SubscribeInterstitialAdRequested([this](S context, S adUnit, S keywords) {
        Route("InterstitialAdRequested", [&] { TrackInterstitialAdRequested(context, adUnit, keywords); });
    });
    ads.SubscribeInterstitialAdLoaded([this](S context, S adUnit) {
        Route("InterstitialAdLoaded", [&] { TrackInterstitialAdLoaded(context, adUnit); });
    });
    ads.SubscribeInterstitialAdFailed([this](S context, S adUnit, S reason) {
        Route("InterstitialAdFailed", [&] { TrackInterstitialAdFailed(context, adUnit, reason); });
    });
    ads.SubscribeBannerImpression([this](S network, S placement, double revenue, S adUnit, int priority) {
        Route("BannerImpression",
              [&] { TrackBannerImpression(network, placement, revenue, adUnit, priority); });
    });
    ads.SubscribeBannerAdRequested([this](S adUnit, S keywords) {
        Route("BannerAdRequested", [&] { TrackBannerAdRequested(adUnit, keywords); });
    });
    ads.SubscribeBannerAdLoaded(
        [this](S adUnit) { Route("BannerAdLoaded", [&] { TrackBannerAdLoaded(adUnit); }); });
    ads.SubscribeBannerAdFailed([this](S adUnit, S reason) {
        Route("BannerAdFailed", [&] { TrackBannerAdFailed(adUnit, reason); });
    });
    // The click's success flag stops here.
    ads.SubscribeBannerAdClicked([this](bool success, S adUnit) {
        Route("BannerAdClicked", [&] { TrackBannerClick(success, adUnit); });
    });
}

void AnalyticsManager::RegisterABTestingEvents() {
    NorvoGameManager::Instance()->ABTestingManager()->RemoteConfigsFetched().Add(
        [this] { Route("RemoteConfigsFetched", [this] { OnRemoteConfigsFetched(); }); });
}

void AnalyticsManager::RegisterConsentEvents() {
    NorvoGameManager::Instance()->ConsentManager()->ConsentApplied().Add(
        [this](ConsentChangeReason reason, ConsentApplicability applicability, bool analytics, bool ads) {
            Route("ConsentApplied", [&] { TrackConsentStatusChange(reason, applicability, analytics, ads); });
        });
}

}  // namespace norvo
