#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/Popup.h"
#include "game/records/GameConstants.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class PopupController;
class SessionDataController;
class UserController;

// The no-moves offer after a lost level: continue for gold, or for a rewarded video at most once
// a local day while the gold is below the price. It gives up by itself 5.5 s (game time) after
// it opened unless an offer was clicked; the close button fades in from 2 s whatever happens,
// so a player whose video never comes can always give up.
class RewardedPopup final : public Popup {
public:
    static constexpr float CloseButtonDelaySeconds = 2.0f;
    static constexpr float CloseButtonFadeSeconds = 1.0f;
    // After the close button's fade started.
    static constexpr float ExpirySeconds = 3.5f;
    static constexpr float BotPanelSlideSeconds = 0.2f;
    // The session value of the debug option that lifts the once-a-day video limit.
    static constexpr int UnlimitedRewardedDebugValue = 23;
    static constexpr const char* RewardedPlacement = "EndGame";

    engine::ObjectRef<engine::Animator> _rewardedButtonAnimator;
    engine::ObjectRef<engine::GameObject> MidVideoButton;
    engine::ObjectRef<engine::GameObject> MidGoldButton;
    engine::ObjectRef<engine::GameObject> BotVideoButton;
    engine::ObjectRef<engine::GameObject> BotGoldButton;
    engine::ObjectRef<engine::RectTransform> BotPanel;
    engine::ObjectRef<engine::GameObject> InternetWarning;
    engine::ObjectRef<engine::Text> _midGoldPriceText;
    engine::ObjectRef<engine::Text> _botGoldPriceText;
    engine::ObjectRef<engine::Button> _closeButton;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;
    void OnDestroy() override;
    void OnPopupScaleCompleted() override;
    void OnPopupHideStarted() override;

    void OnRewardedButtonClicked();
    void OnBotPanelClicked();
    void OnCloseButtonClicked();
    void OnRewaredRewarded();
    void OnRewaredClosed();
    // Whole days since 1 January 1970 on the device's local clock.
    static int LocalDayNumber();
    // -100 once every level is completed, else the profile level.
    int GetAppropriateLevel() const;

    // The offer chosen when the popup started: true for the video.
    bool IsVideoOffered() const { return _videoOffered; }
    const std::function<void()>& OnGetMoreMoves() const { return _onGetMoreMoves; }
    const std::function<void()>& OnNotGetMoreMoves() const { return _onNotGetMoreMoves; }
    int ConsecutiveFailAmountInLevel() const { return _consecutiveFailAmountInLevel; }

private:
    engine::Routine CloseButtonFadeIn();
    engine::Routine Expiry();
    bool ChooseVideoOffer() const;
    void HandleOffer(bool video);
    void GiveUp();
    void Unsubscribe();

    std::function<void()> _onGetMoreMoves;
    std::function<void()> _onNotGetMoreMoves;
    int _consecutiveFailAmountInLevel = 0;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::RoutineHandle _timer;
    engine::EventToken _rewardedToken;
    engine::EventToken _closedToken;
    bool _rewardedClicked = false;
    bool _rewardedWatched = false;
    bool _videoOffered = false;
    bool _finished = false;
    int _goldPrice = GameConstants::MORE_MOVES_PRICE;
};

}  // namespace quendle
