/*
 * Stands between the game and the framework's ad manager: it decides whether an ad may be shown,
 * asks the framework to show it, and passes the framework's notices on to the log, the web3 SDK
 * and the game's own delegates. Start looks up the other controllers and subscribes to the
 * notices; OnDestroy takes back what Start subscribed. Showing, hiding and readiness checks go
 * through StartedAds, which is null until the framework has started, so before that they do
 * nothing or answer false. What became of an ad is learned from the handlers, not from the Show
 * methods.
 */
#include "game/glue/GatedAdvertisementController.h"

#include <charconv>
#include <utility>

#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Display.h"
#include "framework/core/BoolText.h"
#include "framework/core/IAdManager.h"
#include "framework/core/NorvoGameManager.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AnalyticsController.h"
#include "game/store/SubscriptionBaseOfferPopup.h"
#include "plugins/VeltoActionExtension.h"
#include "web3/OmnaraEvent.h"
#include "web3/OmnaraWidget.h"

namespace quendle {

namespace {

// The density at which one unit of banner height is one pixel; GetBannerHeight scales from it.
constexpr float ReferenceDpi = 160.0f;
constexpr int BannerWidth = 320;
constexpr int BannerHeight = 50;

// The shortest text that reads back as the same revenue.
std::string RevenueText(double revenue) {
    // Without a precision argument to_chars picks the shortest digits that round-trip, whatever
    // the locale: 0.0125 gives "0.0125". It writes no terminating zero, so the string is built
    // from the range. 32 characters hold any double in this form.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), revenue);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

// The unit comes first here, while the impression notices deliver network, placement, revenue and
// then unit. Four of the parameters are strings, so swapped arguments would still compile.
std::string DisplayedLine(const std::string& handler, const std::string& adUnitId, double revenue,
                          const std::string& network, const std::string& placement) {
    return handler + " -> " + adUnitId + ", Revenue -> " + RevenueText(revenue) + ", AdNetwork -> " +
           network + ", PlacementId -> " + placement;
}

std::string FailedLine(const std::string& handler, const std::string& adUnitId, const std::string& reason) {
    return handler + " -> AdUnitId: " + adUnitId + ", Reason: " + reason;
}

}  // namespace

void GatedAdvertisementController::Start() {
    _logController.Log("AdvertisementController Starting!");
    // Without a locator the references stay empty. The methods below check each one before use;
    // with no user controller, for instance, banners and interstitials are refused.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _timeController = locator->TimeController;
        _analyticsController = locator->AnalyticsController;
    }
    // Made once, before the framework has started: its notices are heard from the first.
    norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    // Asks the host directly, because StartedAds would still give null at this point. If there is
    // no ad manager yet, nothing is subscribed and Start does not try again.
    if (norvo::IAdManager* ads = host != nullptr ? host->AdManager() : nullptr) {
        Subscribe(*ads);
    }
    _logController.Log("AdvertisementController Started!");
}

void GatedAdvertisementController::OnDestroy() {
    norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    norvo::IAdManager* ads = host != nullptr ? host->AdManager() : nullptr;
    // The list is emptied before the loop runs, so a second call finds nothing to undo. The
    // handlers capture this object and must not outlive it. If the ad manager is already gone, the
    // entries are dropped without being called.
    for (const auto& unsubscribe : std::exchange(_unsubscribes, {})) {
        if (ads != nullptr) {
            unsubscribe(*ads);
        }
    }
}

// Null when there is no host, when the host has not started, or when it has no ad manager.
norvo::IAdManager* GatedAdvertisementController::StartedAds() {
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    return host != nullptr && host->Started() ? host->AdManager() : nullptr;
}

bool GatedAdvertisementController::IsInterstitialLoaded() const {
    norvo::IAdManager* ads = StartedAds();
    return ads != nullptr && ads->InterstitialAdReadyToShow();
}

bool GatedAdvertisementController::IsRewardedVideoLoaded() const {
    const norvo::IAdManager* ads = StartedAds();
    return ads != nullptr && ads->RewardedAdReadyToShow();
}

// Either the purchase or the subscription is enough. A missing user controller gives false, so a
// caller that needs a user must check for one itself, as IsBannerShowAvailable does.
bool GatedAdvertisementController::IsAdsRemoved() const {
    const UserController* user = _userController.Get();
    return user != nullptr && (user->IsAdsRemoved() || user->IsAdsRemovedSubscription());
}

// The comparison is strict: a player at exactly BannerMinLevel gets no banner, and the next level
// is the first that does.
bool GatedAdvertisementController::IsBannerShowAvailable() const {
    const UserController* user = _userController.Get();
    return StartedAds() != nullptr && !IsAdsRemoved() && user != nullptr &&
           user->GetUserLevel() > BannerMinLevel;
}

// Interstitials follow the banner's rules for level and removed ads, and are also held back while
// a subscription offer is on screen. With no popup the cast gives null, which counts as available.
bool GatedAdvertisementController::IsInterstitialShowAvailable() const {
    if (!IsBannerShowAvailable()) {
        return false;
    }
    const PopupController* popups = _popupController.Get();
    const Popup* onScreen = popups != nullptr ? popups->GetCurrentActivePopup() : nullptr;
    return dynamic_cast<const SubscriptionBaseOfferPopup*>(onScreen) == nullptr;
}

// The height in pixels. A screen 1920 high at 320 dpi gives 90 * 320 / 160 = 180. The limits are
// strict: a height of exactly 720 takes the base of 50, and exactly 400 takes 32.
float GatedAdvertisementController::GetBannerHeight() {
    const int screenHeight = engine::Display::Height();
    const float base = screenHeight > 720 ? 90.0f : screenHeight > 400 ? 50.0f : 32.0f;
    return base * engine::Display::Dpi() / ReferenceDpi;
}

void GatedAdvertisementController::ShowBanner() {
    if (!IsBannerShowAvailable()) {
        return;
    }
    _logController.Log("Show Banner");
    if (AnalyticsController* analytics = _analyticsController.Get()) {
        analytics->SendAdvertisementEvent("show_banner");
    }
    // Needs no null check, because IsBannerShowAvailable has just found the ad manager present.
    StartedAds()->ShowBannerAd(norvo::BannerPosition::BottomCenter, BannerWidth, BannerHeight);
}

// Does not ask IsBannerShowAvailable: a player who has just removed ads must still be able to lose
// the banner on screen.
void GatedAdvertisementController::HideBanner() {
    _logController.Log("Hide Banner");
    if (norvo::IAdManager* ads = StartedAds()) {
        ads->HideBannerAd();
    }
}

void GatedAdvertisementController::ShowInterstitial() {
    if (!IsInterstitialShowAvailable()) {
        return;
    }
    // Set as soon as an interstitial is allowed, even if none is loaded. It therefore does not
    // prove that the player saw one.
    _isFirstInterstitialShown = true;
    if (!IsInterstitialLoaded()) {
        return;
    }
    _logController.Log("Show Interstitial");
    if (AnalyticsController* analytics = _analyticsController.Get()) {
        analytics->SendAdvertisementEvent("show_interstitial");
    }
    // The framework's rule chain has the last word; the game goes on either way.
    (void)StartedAds()->ShowInterstitialAd();
}

// Only readiness counts here; the player's level and removed ads do not, so players who paid to
// remove ads can still watch for a reward.
void GatedAdvertisementController::ShowRewardedVideo(const std::string& location) {
    if (!IsRewardedVideoLoaded()) {
        return;
    }
    _logController.Log("Show RewardedVideo");
    if (AnalyticsController* analytics = _analyticsController.Get()) {
        analytics->SendAdvertisementEvent("show_rewarded");
        analytics->SendRewardedVideoShowLocationEvent(location);
    }
    // The day is stored when the video is requested, not when it is rewarded, so a video closed
    // early counts as well.
    if (location == EndGameLocation) {
        UserController* user = _userController.Get();
        const TimeController* time = _timeController.Get();
        if (user != nullptr && time != nullptr) {
            user->SetRewardedReviveLastWatch(time->GetPassedDaysUntilNow());
        }
    }
    StartedAds()->ShowRewardedAd(location);
}

void GatedAdvertisementController::ResetRewardedVideoLimitIfNecessary() {
    UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    if (user == nullptr || time == nullptr) {
        return;
    }
    const int today = time->GetPassedDaysUntilNow();
    // With 10 stored and today 12, the day becomes 12 and the limit is set to the full daily
    // amount; missed days do not add up. If today is 10, or the clock was turned back to 9,
    // nothing changes.
    if (user->GetRewardedVideoRemainingLimitCheckDay() < today) {
        user->SetRewardedVideoRemainingLimitCheckDay(today);
        user->SetRewardedVideoRemainingLimit(DailyRewardedVideoLimit);
    }
}

void GatedAdvertisementController::DecreaseRewardedVideoLimit() {
    if (UserController* user = _userController.Get()) {
        user->DecreaseRewardedVideoRemainingLimit(1);
    }
    // Raised even when there was no user controller to decrease the limit on.
    velto::VeltoActionExtension::SafeInvoke(OnRewardedVideoLimitChanged);
}

// Pairs one subscription with its undo. The identity wrapper keeps the handler out of template
// deduction, so Delegate comes from the hub's method and a plain lambda converts to it.
template <class Delegate>
void GatedAdvertisementController::Listen(norvo::IAdManager& ads,
                                          engine::EventToken (norvo::IAdEventHub::*subscribe)(Delegate),
                                          bool (norvo::IAdEventHub::*unsubscribe)(engine::EventToken),
                                          std::type_identity_t<Delegate> handler) {
    const engine::EventToken token = (ads.*subscribe)(std::move(handler));
    // Keeps the token and the method but not the ad manager, which OnDestroy looks up again and
    // passes in.
    _unsubscribes.push_back([unsubscribe, token](norvo::IAdManager& from) { (from.*unsubscribe)(token); });
}

void GatedAdvertisementController::Subscribe(norvo::IAdManager& ads) {
    using Hub = norvo::IAdEventHub;
    Listen(ads, &Hub::SubscribeBannerAdLoaded, &Hub::UnsubscribeBannerAdLoaded,
           [this](const std::string& unit) { _logController.Log("NorvoOnBannerLoadedEvent -> " + unit); });
    Listen(ads, &Hub::SubscribeBannerAdFailed, &Hub::UnsubscribeBannerAdFailed,
           [this](const std::string& unit, const std::string& reason) {
               _logController.Log(FailedLine("MAXOnBannerFailedEvent", unit, reason));
           });
    Listen(
        ads, &Hub::SubscribeBannerImpression, &Hub::UnsubscribeBannerImpression,
        [this](const std::string& network, const std::string& placement, double revenue,
               const std::string& unit, int) {
            _logController.Log(DisplayedLine("MAXOnBannerDisplayedEvent", unit, revenue, network, placement));
        });
    Listen(ads, &Hub::SubscribeBannerVisibilityChanged, &Hub::UnsubscribeBannerVisibilityChanged,
           [this](bool visible) { OnBannerVisibilityChanged(visible); });
    // The first string of the interstitial notices is ignored by these handlers; the ad unit comes
    // after it.
    Listen(ads, &Hub::SubscribeInterstitialAdLoaded, &Hub::UnsubscribeInterstitialAdLoaded,
           [this](const std::string&, const std::string& unit) {
               _logController.Log("MAXOnInterstitialLoadedEvent -> " + unit);
               StartRoutine(RaiseInterstitialLoadedNextFrame());
           });
    Listen(ads, &Hub::SubscribeInterstitialAdFailed, &Hub::UnsubscribeInterstitialAdFailed,
           [this](const std::string&, const std::string& unit, const std::string& reason) {
               _logController.Log(FailedLine("MAXOnInterstitialFailedEvent", unit, reason));
           });
    Listen(ads, &Hub::SubscribeInterstitialAdImpression, &Hub::UnsubscribeInterstitialAdImpression,
           [this](const std::string&, const std::string& network, const std::string& placement,
                  double revenue, const std::string& unit, int) {
               _logController.Log(
                   DisplayedLine("MAXOnInterstitialDisplayedEvent", unit, revenue, network, placement));
               // The web3 SDK hears of the start at the impression and of the end at the
               // dismissal. Banners report neither.
               omnara::OmnaraEvent::OnAdStarted();
           });
    Listen(ads, &Hub::SubscribeInterstitialAdDismissed, &Hub::UnsubscribeInterstitialAdDismissed,
           [this](const std::string&, const std::string&) { OnInterstitialDismissed(); });
    Listen(
        ads, &Hub::SubscribeRewardedAdLoaded, &Hub::UnsubscribeRewardedAdLoaded,
        [this](const std::string& unit) { _logController.Log("MAXOnRewardedVideoLoadedEvent -> " + unit); });
    Listen(ads, &Hub::SubscribeRewardedAdFailed, &Hub::UnsubscribeRewardedAdFailed,
           [this](const std::string& unit, const std::string& reason) {
               _logController.Log(FailedLine("MAXOnRewardedVideoFailedEvent", unit, reason));
           });
    Listen(ads, &Hub::SubscribeRewardedAdImpression, &Hub::UnsubscribeRewardedAdImpression,
           [this](const std::string&, const std::string& network, const std::string& placement,
                  double revenue, const std::string& unit, int) {
               _logController.Log(
                   DisplayedLine("MAXOnRewardedVideoDisplayedEvent", unit, revenue, network, placement));
               omnara::OmnaraEvent::OnAdStarted();
           });
    Listen(ads, &Hub::SubscribeRewardedAdDismissed, &Hub::UnsubscribeRewardedAdDismissed,
           [this](const std::string& context, const std::string&) { OnRewardedVideoClosed(context); });
    // The reward and the closing are separate notices with separate delegates, so a listener must
    // not take a closed video for a rewarded one.
    Listen(ads, &Hub::SubscribeRewardedAdRewarded, &Hub::UnsubscribeRewardedAdRewarded,
           [this](const std::string&, const std::string& unit) {
               _logController.Log("MAXOnRewardedVideoReceivedRewardEvent -> AdUnitId: " + unit);
               velto::VeltoActionExtension::SafeInvoke(OnRewardedAdRewarded);
           });
}

// Waits a frame so that the listeners run outside the framework's own loaded callback.
engine::Routine GatedAdvertisementController::RaiseInterstitialLoadedNextFrame() {
    co_await engine::NextFrame();
    velto::VeltoActionExtension::SafeInvoke(OnInterstitialAdLoaded);
}

void GatedAdvertisementController::OnBannerVisibilityChanged(bool visible) {
    _logController.Log(std::string("MAXOnBannerVisibilityChanged, BannerVisibility -> ") +
                       norvo::BoolText(visible));
    // Follows what the framework reports, not the calls to ShowBanner and HideBanner, so the web3
    // widget makes room only while a banner is really visible.
    if (visible) {
        omnara::OmnaraWidget::AdjustHeightForBanner(GetBannerHeight());
    } else {
        omnara::OmnaraWidget::ResetOmnaraUI();
    }
}

void GatedAdvertisementController::OnInterstitialDismissed() {
    _logController.Log("MAXOnInterstitialDismissedEvent");
    omnara::OmnaraEvent::OnAdEnded();
    // The time is taken when the ad is dismissed, so the length of the ad does not count towards
    // the time since it. Without a time controller the earlier value stays.
    if (const TimeController* time = _timeController.Get()) {
        engine::Preferences::Current().SetInt(LastAdWatchTimeKey, time->GetClientUTCTimestamp());
    }
}

void GatedAdvertisementController::OnRewardedVideoClosed(const std::string& context) {
    _logController.Log("MAXOnRewardedVideoClosedEvent -> " + context);
    // The web3 SDK is told first, so listeners that react to the closing run after the ad has
    // ended for it too.
    omnara::OmnaraEvent::OnAdEnded();
    velto::VeltoActionExtension::SafeInvoke(OnRewardedAdClosed);
}

}  // namespace quendle
