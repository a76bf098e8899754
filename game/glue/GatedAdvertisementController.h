#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "game/store/AdvertisementController.h"
#include "plugins/VeltoLogController.h"

namespace norvo {
class IAdEventHub;
class IAdManager;
}  // namespace norvo

namespace quendle {

class AnalyticsController;
class PopupController;
class TimeController;
class UserController;

// The game's ad gates in front of the framework's ad module. Nothing is shown or asked for until
// the framework has started; banners and interstitials also wait for the player's level and stay
// away once ads are removed (bought or by a membership), and no interstitial covers a membership
// offer. Rewarded videos pass whenever one is loaded. Each show request is reported to analytics;
// the ad module's notices become this controller's events, and the web3 SDK hears when a
// full-screen ad starts and ends and where the banner is.
class GatedAdvertisementController final : public AdvertisementController {
public:
    static constexpr int BannerMinLevel = 10;
    static constexpr int DailyRewardedVideoLimit = 10;
    // The show location whose video is stamped as the level end's day.
    static constexpr const char* EndGameLocation = "EndGame";
    static constexpr const char* LastAdWatchTimeKey = "LastAdWatchTime";

    void Start() override;
    void OnDestroy() override;

    bool IsInterstitialLoaded() const override;
    bool IsRewardedVideoLoaded() const override;
    bool IsAdsRemoved() const;
    bool IsBannerShowAvailable() const;
    bool IsInterstitialShowAvailable() const;
    bool IsFirstInterstitialShown() const override { return _isFirstInterstitialShown; }
    // The banner's height in screen pixels for this screen's height and density.
    static float GetBannerHeight();

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo(const std::string& location) override;
    void ResetRewardedVideoLimitIfNecessary();
    void DecreaseRewardedVideoLimit() override;

private:
    // The framework's ad module once the framework has started, else null.
    static norvo::IAdManager* StartedAds();
    void Subscribe(norvo::IAdManager& ads);
    template <class Delegate>
    void Listen(norvo::IAdManager& ads, engine::EventToken (norvo::IAdEventHub::*subscribe)(Delegate),
                bool (norvo::IAdEventHub::*unsubscribe)(engine::EventToken),
                std::type_identity_t<Delegate> handler);
    engine::Routine RaiseInterstitialLoadedNextFrame();

    void OnBannerVisibilityChanged(bool visible);
    void OnInterstitialDismissed();
    void OnRewardedVideoClosed(const std::string& context);

    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "AdvertisementController"};
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    bool _isFirstInterstitialShown = false;
    // The ad module outlives this component (a restart builds a new one): it lets go on destroy.
    std::vector<std::function<void(norvo::IAdManager&)>> _unsubscribes;
};

}  // namespace quendle
