#pragma once

#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/meta/popups/Popup.h"
#include "game/records/GameConstants.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class LaserRushController;
class NetworkController;
class PopupController;
class SessionDataController;
class UserController;

// The continue offer of a lost level while a laser-rush tier is active: the medal at stake, a
// video or gold offer in the middle and the other one at the bottom. Offline the video stays in
// the middle, so a click shows the internet warning and the player may try again.
class LaserRushLevelEndPopup final : public Popup {
public:
    static constexpr float PanelBottomSlideSeconds = 0.2f;
    static constexpr const char* RewardedPlacement = "EndGame";

    engine::ObjectRef<engine::Image> _laserRushMedalImage;
    engine::ObjectRef<engine::GameObject> _continueWithVideoParentMiddle;
    engine::ObjectRef<engine::GameObject> _continueWithGoldParentMiddle;
    engine::ObjectRef<engine::GameObject> _continueWithVideoParentBottom;
    engine::ObjectRef<engine::GameObject> _continueWithGoldParentBottom;
    engine::ObjectRef<engine::Text> _continueWithGoldAmountTextMiddle;
    engine::ObjectRef<engine::Text> _continueWithGoldAmountTextBottom;
    engine::ObjectRef<engine::GameObject> _internetWarningParent;
    engine::ObjectRef<engine::RectTransform> _panelBottom;

    void Awake() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;
    void OnDestroy() override;
    void OnPopupScaleCompleted() override;
    void OnPopupHideStarted() override;

    void OnCloseButtonClicked();
    void OnMiddleContinueButtonClicked();
    void OnBottomContinueButtonClicked();
    void OnRewardedAdRewarded();
    void OnRewardedAdClosed();

    bool IsVideoInMiddle() const { return _rewardedVideoButtonActiveOnMiddle; }

private:
    void Continue(bool video);
    void ContinueWithGold();
    void ContinueWithVideo();
    void Subscribe();
    void Unsubscribe();
    bool IsVideoReady() const;

    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LaserRushController> _laserRushController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    std::function<void()> _onGetMoreMoves;
    std::function<void()> _onNotGetMoreMoves;
    engine::EventToken _rewardedToken;
    engine::EventToken _closedToken;
    bool _subscribed = false;
    bool _rewardedVideoButtonActiveOnMiddle = false;
    bool _continueButtonClicked = false;
    bool _rewardedAdWatched = false;
    // Set once the popup has handed over (continue, give up or the level-failed screen), so an
    // ad answer arriving during its hide does not hand over a second time.
    bool _finished = false;
    int _moreMovesGoldAmount = GameConstants::MORE_MOVES_PRICE;
};

}  // namespace quendle
