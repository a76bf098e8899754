/*
 * Runs the main menu: on start it collects the game's controllers, shows the player's level,
 * arranges the widgets and badges for the player's progress, and sends the session's notifications
 * and analytics. After that it reacts to button presses by opening popups or starting a game.
 * Controllers and widgets are held as object references and looked up at each use, so an absent
 * one skips its step, in many places with a report, instead of stopping the menu. Work that is
 * delayed or triggered by events checks that the menu still exists, or is unsubscribed when it is
 * destroyed.
 */
#include "game/menu/MenuSceneController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/sprite/Color.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/BadgeTweens.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/match/MatchMakingController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/notifications/NotificationController.h"
#include "game/notifications/OneSignalController.h"
#include "game/records/GameConstants.h"
#include "game/social/TournamentController.h"
#include "game/social/guilds/GuildController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/AnalyticsController.h"
#include "game/store/FreeGoldController.h"
#include "plugins/VeltoCoroutineController.h"
#include "web3/OmnaraWidgetBase.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "MenuSceneController";
const engine::Color GreyedPlayButton = engine::Color::FromBytes(58, 58, 58, 255);
constexpr float RingStart = 0.1f;
// The fill runs from 0.1 to just under 0.92, so the ring is never quite empty and never closed.
constexpr float RingSpan = 0.82f;
constexpr float BadgeBob = 5.0f;
constexpr float BadgeBobSeconds = 0.6f;

// Game objects need their own overload because the template below reaches the object through a
// component's GetGameObject. Both ignore an empty reference, so the layout can name widgets that a
// scene doesn't have.
void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* part = object.Get()) {
        part->SetActive(active);
    }
}

template <class Part>
void SetActive(const engine::ObjectRef<Part>& widget, bool active) {
    if (Part* part = widget.Get()) {
        part->GetGameObject().SetActive(active);
    }
}

void Place(const engine::ObjectRef<engine::RectTransform>& rect, engine::Vector2 position) {
    if (engine::RectTransform* widget = rect.Get()) {
        widget->SetAnchoredPosition(position);
    }
}

void PlayAnimation(const engine::ObjectRef<engine::Animator>& animator, const char* state) {
    if (engine::Animator* playing = animator.Get()) {
        playing->Play(state);
    }
}

}  // namespace

// The references come first because all the later steps read them. The order of the rest matters
// in one more place: the badges are arranged before the menu entry is counted.
void MenuSceneController::Start() {
    TakeReferences();
    RegisterNotifications();
    if (AudioController* audio = _audioController.Get()) {
        audio->StopMusic();
    }
    ShowLevel();
    ScheduleInterstitialCheck();
    HideBannerLater();
    if (FreeGoldController* freeGold = _freeGoldController.Get()) {
        // The token is kept so that OnDestroy can take the handler off again.
        _freeGoldToken = freeGold->OnFreeGoldClaimed.Add(this, &MenuSceneController::HideShopWarning);
    }
    Layout();
    ArrangeBadges();
    if (omnara::OmnaraWidgetBase* widget = _omnaraTopSideWidget.Get()) {
        widget->Open();
    }
    // ArrangeBadges treats a count of 0 as the first entry. Counting before it would make the
    // first visit look like the second and show badges too early.
    CountMenuEntry();
    if (AnalyticsController* analytics = _analyticsController.Get()) {
        analytics->SendInternetConnectionEvent();
    } else {
        SkipAbsentControllerCall(Caller, "AnalyticsController.SendInternetConnectionEvent");
    }
    SendRetentionEvents();
    _menuStarted = true;
}

// Without a locator the error is logged and all references stay empty. Start still goes on, which
// is why the other methods check each controller before they use it.
void MenuSceneController::TakeReferences() {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr) {
        engine::Log::Error("MenuSceneController: no ControllerManager has woken");
        return;
    }
    _notificationController = locator->NotificationController;
    _oneSignalController = locator->OneSignalController;
    _audioController = locator->AudioController;
    _userController = locator->UserController;
    _popupController = locator->PopupController;
    _advertisementController = locator->AdvertisementController;
    _matchMakingController = locator->MatchMakingController;
    _sessionDataController = locator->SessionDataController;
    _lifeController = locator->LifeController;
    _timeController = locator->TimeController;
    _freeGoldController = locator->FreeGoldController;
    _tournamentController = locator->TournamentController;
    _guildController = locator->GuildController;
    _laserRushController = locator->LaserRushController;
    _analyticsController = locator->AnalyticsController;
    _networkController = locator->NetworkController;
}

void MenuSceneController::OnDestroy() {
    // The interstitial token is valid only while the flag is set, so the flag is tested before the
    // removal. A handler left on the event would still point at this menu after its end.
    if (AdvertisementController* ads = _advertisementController.Get();
        ads != nullptr && _interstitialSubscribed) {
        ads->OnInterstitialAdLoaded.Remove(_interstitialToken);
    }
    _interstitialSubscribed = false;
    if (FreeGoldController* freeGold = _freeGoldController.Get()) {
        freeGold->OnFreeGoldClaimed.Remove(_freeGoldToken);
    }
}

void MenuSceneController::RegisterNotifications() {
    if (NotificationController* notifications = _notificationController.Get()) {
        notifications->RegisterNotification();
        // The routine is started on the notification controller and not on the menu, so it doesn't
        // hang on the menu's life.
        notifications->StartRoutine(notifications->ScheduleNotifications());
    } else {
        SkipAbsentControllerCall(Caller, "NotificationController.RegisterNotification");
        SkipAbsentControllerCall(Caller, "NotificationController.ScheduleNotifications");
    }
    if (OneSignalController* push = _oneSignalController.Get()) {
        push->RegisterForPushNotifications();
    } else {
        SkipAbsentControllerCall(Caller, "OneSignalController.RegisterForPushNotifications");
    }
}

void MenuSceneController::ShowLevel() {
    const UserController* user = _userController.Get();
    // Without a user the menu shows level 1, and a profile past the last level shows the last one.
    const int level = std::min(user != nullptr ? user->GetUserLevel() : 1, GameConstants::MAX_LEVEL);
    if (engine::Text* text = BallCountText.Get()) {
        text->SetText(std::to_string(level));
    }
    if (engine::Image* ring = BallCountProgressImage.Get()) {
        ring->SetFillAmount(RingFillAmount(level));
    }
}

// The ring shows the progress within a hundred levels. Level 37 gives 37 x 0.82 / 100 + 0.1 =
// 0.4034, level 99 gives 0.9118, and level 100 falls back to 0.1. The level is capped before the
// remainder is taken.
float MenuSceneController::RingFillAmount(int profileLevel) {
    const int level = std::min(profileLevel, GameConstants::MAX_LEVEL);
    return static_cast<float>(level % 100) * RingSpan / 100.0f + RingStart;
}

void MenuSceneController::ScheduleInterstitialCheck() {
    // The runner outlives the menu: a check that comes after the menu has gone is dropped.
    const engine::ObjectRef<MenuSceneController> self(this);
    velto::VeltoCoroutineController::DoAfterGivenTime(InterstitialCheckDelaySeconds, [self] {
        if (MenuSceneController* menu = self.Get()) {
            menu->CheckInterstitial();
        }
    });
}

// Runs once the delay is over. An ad that is already loaded is handled at once; otherwise the menu
// waits for the event, and the flag keeps it from subscribing twice.
void MenuSceneController::CheckInterstitial() {
    AdvertisementController* ads = _advertisementController.Get();
    if (ads == nullptr) {
        SkipAbsentControllerCall(Caller, "AdvertisementController.IsInterstitialLoaded");
        return;
    }
    if (ads->IsInterstitialLoaded()) {
        OnInterstitialAdLoaded();
        return;
    }
    if (!_interstitialSubscribed) {
        _interstitialToken =
            ads->OnInterstitialAdLoaded.Add(this, &MenuSceneController::OnInterstitialAdLoaded);
        _interstitialSubscribed = true;
    }
}

// Reached directly from the check or through the event. It unsubscribes before it decides, so one
// loaded ad is handled per wait, even when the conditions below then keep it from being shown.
void MenuSceneController::OnInterstitialAdLoaded() {
    AdvertisementController* ads = _advertisementController.Get();
    if (ads == nullptr) {
        return;
    }
    if (_interstitialSubscribed) {
        ads->OnInterstitialAdLoaded.Remove(_interstitialToken);
        _interstitialSubscribed = false;
    }
    const UserController* user = _userController.Get();
    // The ad is held back in the player's first session, and also once the first interstitial has
    // been shown.
    if (user != nullptr && user->GetSessionCount() > 1 && !ads->IsFirstInterstitialShown()) {
        ads->ShowInterstitial();
    }
}

void MenuSceneController::HideBannerLater() {
    const engine::ObjectRef<MenuSceneController> self(this);
    // The banner is hidden after a fixed update and not during Start. The menu may be gone by
    // then, so the callback holds an object reference in place of a plain pointer.
    velto::VeltoCoroutineController::DoAfterFixedUpdate([self] {
        MenuSceneController* menu = self.Get();
        if (menu == nullptr) {
            return;
        }
        if (AdvertisementController* ads = menu->_advertisementController.Get()) {
            ads->HideBanner();
        } else {
            SkipAbsentControllerCall(Caller, "AdvertisementController.HideBanner");
        }
    });
}

// Chooses between two arrangements. The usual one keeps the map and a pulsing play button; the one
// for a player who has completed all levels swaps the map for the closing text, greys the play
// button and adds the endless button. The usual branch doesn't touch the containers or the play
// button's colour, so it relies on the state in which the scene was built.
void MenuSceneController::Layout() {
    SetActive(_goldBarUI, true);
    SetActive(_lifeBarUI, true);
    SetActive(_subscriptionBarUI, true);
    SetActive(_reachLevelQuestUI, true);
    SetActive(_destroyBricksQuestUI, true);
    // Stays false when the tournament controller is absent, so the bar is then hidden.
    bool tournament = false;
    if (const TournamentController* tournaments = _tournamentController.Get()) {
        tournament = tournaments->IsUserAvailableToJoinTournament();
    } else {
        SkipAbsentControllerCall(Caller, "TournamentController.IsUserAvailableToJoinTournament");
    }
    SetActive(_tournamentBarUI, tournament);

    const UserController* user = _userController.Get();
    if (user != nullptr && user->IsUserCompleteAllLevels()) {
        SetActive(_levelsWithMapContainer, false);
        SetActive(_levelsWithProgressContainer, true);
        Place(_levelProgressContainer, {0.0f, 100.0f});
        if (engine::RectTransform* progress = _levelProgressContainer.Get()) {
            progress->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        Place(_buttonsContainer, {0.0f, 48.0f});
        // The endless button goes to -30 and the play button to -147.5. They are 117.5 apart and
        // 110 high, which leaves a gap of 7.5.
        Place(_playButton, {0.0f, -147.5f});
        // The play button only looks disabled: a press still works and brings up the message about
        // new levels.
        if (engine::Image* image = _playButtonImage.Get()) {
            image->SetColor(GreyedPlayButton);
        }
        Place(_infinitePlayButton, {0.0f, -30.0f});
        SetActive(_infinitePlayButton, true);
        PlayAnimation(_infinitePlayButtonAnimator, PlayButtonAnimState);
        return;
    }
    Place(_levelProgressContainer, {0.0f, 60.0f});
    if (engine::RectTransform* progress = _levelProgressContainer.Get()) {
        // At this scale the ring of 180 appears 207 wide; the other branch puts it back to its
        // plain size.
        progress->GetTransform().SetLocalScale({1.15f, 1.15f, 1.15f});
    }
    Place(_buttonsContainer, {0.0f, 65.0f});
    Place(_playButton, {0.0f, -100.0f});
    PlayAnimation(_playButtonAnimator, PlayButtonAnimState);
    SetActive(_infinitePlayButton, false);
}

void MenuSceneController::ArrangeBadges() {
    SetActive(_shopButton, true);
    SetActive(_settingsButton, true);
    SetActive(_leaderboardButton, true);
    SetActive(_rateUsButton, true);
    const UserController* user = _userController.Get();
    const SessionDataController* session = _sessionDataController.Get();
    // An absent session counts as a first entry. The second flag also needs a session count of at
    // most 1: a player in a third session who enters for the first time has the first flag set but
    // not the second, and can see the shop and leaderboard badges.
    const bool firstEntry = session == nullptr || session->MainMenuShowAmount() == 0;
    const bool firstSessionFirstEntry = firstEntry && (user == nullptr || user->GetSessionCount() <= 1);

    const TimeController* time = _timeController.Get();
    // The gold is due from the very second of the timestamp onwards. Without a user or a clock it
    // is never due.
    const bool freeGoldDue = user != nullptr && time != nullptr &&
                             time->GetClientUTCTimestamp() >= user->GetFreeGoldNextClaimTimestamp();
    if (!firstSessionFirstEntry && freeGoldDue) {
        ShowBadge(_shopWarning.Get(), false);
    }

    bool inGuild = false;
    // Membership is asked for on the first entry only, so the guild badge doesn't come back on
    // later visits.
    if (firstEntry) {
        if (const GuildController* guilds = _guildController.Get()) {
            inGuild = guilds->IsUserJoinedGuild();
        } else {
            SkipAbsentControllerCall(Caller, "GuildController.IsUserJoinedGuild");
        }
    }
    if (inGuild) {
        ShowBadge(_guildWarning.Get(), false);
    }

    // The scores are compared for inequality, so a total that has gone down brings up the badge as
    // well.
    if (!firstSessionFirstEntry && user != nullptr &&
        user->GetUserTotalScore() != user->GetLeaderboardPreviousTotalScore()) {
        ShowBadge(_leaderboardRankUp.Get(), true);
    }
}

// Switches the badge on and, if asked, starts an endless back-and-forth movement. Of the three
// badges the leaderboard's alone moves. A null badge is ignored.
void MenuSceneController::ShowBadge(engine::RectTransform* badge, bool bob) {
    if (badge == nullptr) {
        return;
    }
    badge->GetGameObject().SetActive(true);
    if (bob) {
        engine::Tweens::AnchorPosY(*badge, badge->GetTransform().LocalPosition().y + BadgeBob,
                                   BadgeBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
    }
}

void MenuSceneController::HideBadge(const engine::ObjectRef<engine::RectTransform>& badge) {
    engine::RectTransform* rect = badge.Get();
    if (rect == nullptr) {
        return;
    }
    BadgeTweens::Hide(*rect);
}

void MenuSceneController::HideShopWarning(bool claimed) {
    // The event also reports claims that failed; the badge then stays, since the gold is still
    // waiting.
    if (claimed) {
        HideBadge(_shopWarning);
    }
}

void MenuSceneController::CountMenuEntry() {
    if (SessionDataController* session = _sessionDataController.Get()) {
        // The count lives in the session data and not in the menu, so it goes on when the menu
        // scene is loaded again.
        session->SetMainMenuShowAmount(session->MainMenuShowAmount() + 1);
        session->SetShouldReturnMainMenuForChest(false);
    }
}

// Reports that a player came back after 1, 3 and 7 days, each at most once. The last day sent is
// read once at the top, so several can go out in one call: a player with nothing sent who returns
// on day 8 passes all three tests, and 7 is what stays stored. With 1 stored, day 2 sends nothing
// and day 3 sends the second.
void MenuSceneController::SendRetentionEvents() {
    UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    if (user == nullptr || time == nullptr) {
        return;
    }
    const int days = time->GetPassedDaysUntilNow() - user->GetRegisterDay();
    const int lastSent = user->GetLastRetentionSendDay();
    AnalyticsController* analytics = _analyticsController.Get();
    const auto send = [&](int day, void (AnalyticsController::*report)(), const char* name) {
        // The day is stored even when the analytics controller is absent, so that report isn't
        // made up for later.
        user->SetLastRetentionSendDay(day);
        if (analytics != nullptr) {
            (analytics->*report)();
        } else {
            SkipAbsentControllerCall(Caller, std::string("AnalyticsController.") + name);
        }
    };
    if (lastSent <= 0 && days > 0) {
        send(1, &AnalyticsController::SendDay1RetentionEvent, "SendDay1RetentionEvent");
    }
    if (lastSent <= 2 && days > 2) {
        send(3, &AnalyticsController::SendDay3RetentionEvent, "SendDay3RetentionEvent");
    }
    if (lastSent <= 6 && days > 6) {
        send(7, &AnalyticsController::SendDay7RetentionEvent, "SendDay7RetentionEvent");
    }
}

// Blocks a start only when a canvas group exists and isn't interactable; a menu without a group
// lets each press through. The two play buttons ask it before they make a sound.
bool MenuSceneController::PlayGuardPassed() {
    const engine::CanvasGroup* group = CanvasGroup.Get();
    return group == nullptr || group->Interactable();
}

void MenuSceneController::PlayOpenClip() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
}

void MenuSceneController::OpenLifePopup() {
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::StartGame));
    }
}

// The checks run in a fixed order. A player who has completed all levels gets the message even
// with no life left; only then do the lives decide between a match and the life popup.
void MenuSceneController::OnPlayButtonClicked() {
    if (!PlayGuardPassed()) {
        return;
    }
    PlayOpenClip();
    const UserController* user = _userController.Get();
    if (user != nullptr && user->IsUserCompleteAllLevels()) {
        if (PopupController* popups = _popupController.Get()) {
            popups->ShowMessagePopup(std::make_shared<MessagePopupArgs>(NewLevelsComingSoonMessage));
        }
        return;
    }
    const LifeController* lives = _lifeController.Get();
    // An absent life controller counts as no life, so the press ends in the life popup and not in
    // a free game.
    if (lives != nullptr && lives->GetCurrentLife() > 0) {
        // The level override is static and outlives scenes, so it is cleared before a start; the
        // game then plays the profile's level.
        GamePlaySceneController::EditorLevel = 0;
        if (MatchMakingController* match = _matchMakingController.Get()) {
            match->StartMatch(1);
        } else {
            SkipAbsentControllerCall(Caller, "MatchMakingController.StartMatch(1)");
        }
        return;
    }
    OpenLifePopup();
}

// Opens the gameplay scene directly, without the match-making controller that the play button goes
// through. It doesn't check that all levels are complete and relies on Layout to keep the button
// hidden until they are.
void MenuSceneController::OnInfinitePlayButtonClicked() {
    if (!PlayGuardPassed()) {
        return;
    }
    PlayOpenClip();
    const LifeController* lives = _lifeController.Get();
    if (lives != nullptr && lives->GetCurrentLife() > 0) {
        GamePlaySceneController::EditorLevel = 0;
        ControllerManager* locator = ControllerManager::Instance();
        // An absent locator and an absent loader both end as null here and are reported in the
        // same way.
        if (SceneLoadingController* loader =
                locator != nullptr ? locator->SceneLoadingController.Get() : nullptr) {
            loader->OpenScene(std::string(GameplaySceneName));
        } else {
            SkipAbsentControllerCall(Caller, "SceneLoadingController.OpenScene(\"GameplayScene\")");
        }
        return;
    }
    OpenLifePopup();
}

void MenuSceneController::OnLeaderboardClicked() {
    PlayOpenClip();
    HideBadge(_leaderboardRankUp);
    OpenAfterNicknameOnce(&SessionDataController::ShouldLeaderboardNicknamePopupShow,
                          &SessionDataController::SetShouldLeaderboardNicknamePopupShow,
                          &PopupController::ShowLeaderboardPopup);
}

void MenuSceneController::OnGuildButtonClicked() {
    PlayOpenClip();
    HideBadge(_guildWarning);
    OpenAfterNicknameOnce(&SessionDataController::ShouldGuildNicknamePopupShow,
                          &SessionDataController::SetShouldGuildNicknamePopupShow,
                          &PopupController::ShowGuildPopup);
}

// Shared by the leaderboard and guild buttons, which pass in their own flag's getter and setter
// and the popup to show. The nickname popup comes first only if the flag is still set and the
// nickname hasn't been changed; otherwise the wanted popup opens straight away. Without session
// data the question is left out.
void MenuSceneController::OpenAfterNicknameOnce(bool (SessionDataController::*shouldAsk)() const,
                                                void (SessionDataController::*setShouldAsk)(bool),
                                                void (PopupController::*show)(std::shared_ptr<PopupArgs>)) {
    PopupController* popups = _popupController.Get();
    SessionDataController* session = _sessionDataController.Get();
    const UserController* user = _userController.Get();
    if (popups == nullptr) {
        return;
    }
    if (session == nullptr || !(session->*shouldAsk)() || (user != nullptr && user->IsNicknameChanged())) {
        (popups->*show)(nullptr);
        return;
    }
    (session->*setShouldAsk)(false);
    // The flag has been cleared before the popup opens, so the question is put once even if the
    // player gives no name. The callback then opens the wanted popup, and it looks the popup
    // controller up again because that may be gone by the time it runs.
    const engine::ObjectRef<PopupController> handle(popups);
    popups->ShowNicknamePopup(std::make_shared<PopupArgs>(nullptr, [handle, show] {
        if (PopupController* controller = handle.Get()) {
            (controller->*show)(nullptr);
        }
    }));
}

void MenuSceneController::OnSocialClicked() {
    PlayOpenClip();
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowSocialPopup();
    }
}

void MenuSceneController::OnStoreButtonClicked(ShowStoreLocations location) {
    PlayOpenClip();
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowStorePopup(std::make_shared<StorePopupArgs>(location, nullptr));
    }
}

void MenuSceneController::OnSettingButtonClicked() {
    PlayOpenClip();
    PopupController* popups = _popupController.Get();
    if (popups == nullptr) {
        return;
    }
    // The callbacks copy the widget's reference and don't capture the menu, so they stay valid if
    // the menu is destroyed while the popup still holds them.
    const engine::ObjectRef<omnara::OmnaraWidgetBase> widget = _omnaraCollapsedWidget;
    popups->ShowSettingsPopup(std::make_shared<PopupArgs>(
        [widget] {
            if (omnara::OmnaraWidgetBase* collapsed = widget.Get()) {
                collapsed->Open();
            }
        },
        [widget] {
            if (omnara::OmnaraWidgetBase* collapsed = widget.Get()) {
                collapsed->Close();
            }
        }));
}

void MenuSceneController::OnRateusButtonClicked() {
    PlayOpenClip();
    // Without an address the press makes its sound, logs a warning and opens nothing.
    if (StoreListingUrl.empty()) {
        engine::Log::Warning("MenuSceneController: no store page to rate the game on");
        return;
    }
    engine::Display::OpenURL(StoreListingUrl);
}

void MenuSceneController::SetButtonsInteractable(bool interactable) {
    // The list holds pointers to the references, so none is copied. The four listed are the only
    // ones switched here; the two play buttons are held back by the canvas group instead.
    for (const auto* button : {&_shopButton, &_settingsButton, &_leaderboardButton, &_rateUsButton}) {
        if (engine::Button* part = button->Get()) {
            part->SetInteractable(interactable);
        }
    }
}

}  // namespace quendle
