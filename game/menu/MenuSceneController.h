#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/RoutineHandle.h"
#include "game/match/MatchOutcome.h"
#include "game/meta/popups/ShowStoreLocations.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace omnara {
class OmnaraWidgetBase;
}

namespace quendle {

class AdvertisementController;
class AnalyticsController;
class AudioController;
class FreeGoldController;
class GuildController;
class LaserRushController;
class LifeController;
class MatchMakingController;
class NetworkController;
class NotificationController;
class OneSignalController;
class PopupArgs;
class PopupController;
class SessionDataController;
class TimeController;
class TournamentController;
class UserController;

// Drives "MenuScene", the screen between levels: the layout for a player still in the campaign or
// past its last level, the level number with its ring, the top-bar widgets, the badges of the
// shop, guild and leaderboard buttons, one interstitial offer a run at menu entry, the retention
// reports, and the menu's buttons (a nickname first, once a run, before the leaderboard and the
// guild). Controllers whose slot in the locator is empty are skipped, each call logged.
class MenuSceneController final : public engine::Component {
public:
    static constexpr const char* PlayButtonAnimState = "PlayButtonAnim";
    static constexpr const char* NewLevelsComingSoonMessage = "New Levels Coming Soon!";
    static constexpr double InterstitialCheckDelaySeconds = 1.0;

    // An arena result's trophy change and rank-up, written by the match result only; the menu
    // does not read them. They live with the match, which sits below the menu.
    inline static int& DeltaTrophy = MatchOutcome::DeltaTrophy;
    inline static bool& ShowRankUpCelebration = MatchOutcome::ShowRankUpCelebration;

    engine::ObjectRef<engine::CanvasGroup> CanvasGroup;
    engine::ObjectRef<engine::Image> BallCountProgressImage;
    engine::ObjectRef<engine::Text> BallCountText;
    engine::ObjectRef<engine::Image> _playButtonImage;
    engine::ObjectRef<engine::RectTransform> _levelProgressContainer;
    engine::ObjectRef<engine::GameObject> _levelsWithProgressContainer;
    engine::ObjectRef<engine::GameObject> _levelsWithMapContainer;
    engine::ObjectRef<engine::RectTransform> _buttonsContainer;
    engine::ObjectRef<engine::RectTransform> _playButton;
    engine::ObjectRef<engine::RectTransform> _infinitePlayButton;
    engine::ObjectRef<engine::Animator> _playButtonAnimator;
    engine::ObjectRef<engine::Animator> _infinitePlayButtonAnimator;
    engine::ObjectRef<engine::RectTransform> _shopWarning;
    engine::ObjectRef<engine::RectTransform> _guildWarning;
    engine::ObjectRef<engine::RectTransform> _leaderboardRankUp;
    engine::ObjectRef<engine::Button> _leaderboardButton;
    engine::ObjectRef<engine::Button> _shopButton;
    engine::ObjectRef<engine::Button> _rateUsButton;
    engine::ObjectRef<engine::Button> _guildButton;
    engine::ObjectRef<engine::Button> _settingsButton;
    engine::ObjectRef<engine::GameObject> _goldBarUI;
    engine::ObjectRef<engine::GameObject> _lifeBarUI;
    engine::ObjectRef<engine::GameObject> _subscriptionBarUI;
    engine::ObjectRef<engine::GameObject> _tournamentBarUI;
    engine::ObjectRef<engine::GameObject> _laserRushBarUI;
    engine::ObjectRef<engine::GameObject> _reachLevelQuestUI;
    engine::ObjectRef<engine::GameObject> _destroyBricksQuestUI;
    engine::ObjectRef<omnara::OmnaraWidgetBase> _omnaraTopSideWidget;
    engine::ObjectRef<omnara::OmnaraWidgetBase> _omnaraCollapsedWidget;
    // The game's page in the platform's app store (a setting of the build).
    std::string StoreListingUrl;

    void Start() override;
    void OnDestroy() override;
    // True once the menu's start has run.
    bool IsStarted() const { return _menuStarted; }

    void OnPlayButtonClicked();
    void OnInfinitePlayButtonClicked();
    void OnLeaderboardClicked();
    void OnGuildButtonClicked();
    void OnSocialClicked();
    void OnStoreButtonClicked(ShowStoreLocations location);
    void OnSettingButtonClicked();
    void OnRateusButtonClicked();

    // The ring's fill for a profile level: 0.1 to 0.9118 within each hundred levels, the level
    // taken as at most the last one.
    static float RingFillAmount(int profileLevel);

    void SetButtonsInteractable(bool interactable);
    bool ShowGDPR() const { return false; }
    void OnRemoveAdsSuccess(bool) {}
    void SetNoAdsButtonStatus(bool) {}
    void HideShopWarning(bool claimed);

private:
    void TakeReferences();
    void RegisterNotifications();
    void ShowLevel();
    void ScheduleInterstitialCheck();
    void CheckInterstitial();
    void OnInterstitialAdLoaded();
    void HideBannerLater();
    void Layout();
    void ArrangeBadges();
    void ShowBadge(engine::RectTransform* badge, bool bob);
    void HideBadge(const engine::ObjectRef<engine::RectTransform>& badge);
    void CountMenuEntry();
    void SendRetentionEvents();
    bool PlayGuardPassed();
    void PlayOpenClip();
    void OpenLifePopup();
    // Opens the popup, first asking for a nickname once a run while the player has none.
    void OpenAfterNicknameOnce(bool (SessionDataController::*shouldAsk)() const,
                               void (SessionDataController::*setShouldAsk)(bool),
                               void (PopupController::*show)(std::shared_ptr<PopupArgs>));

    engine::ObjectRef<NotificationController> _notificationController;
    engine::ObjectRef<OneSignalController> _oneSignalController;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<MatchMakingController> _matchMakingController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<FreeGoldController> _freeGoldController;
    engine::ObjectRef<TournamentController> _tournamentController;
    engine::ObjectRef<GuildController> _guildController;
    engine::ObjectRef<LaserRushController> _laserRushController;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::EventToken _interstitialToken;
    engine::EventToken _freeGoldToken;
    bool _interstitialSubscribed = false;
    bool _menuStarted = false;
};

}  // namespace quendle
