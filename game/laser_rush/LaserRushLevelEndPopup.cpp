/*
 * Offers more moves after a lost level, for a rewarded video or for gold, and then hands over once
 * to a stored callback, the store or the level-failed popup. Awake decides which offer takes the
 * middle, Start lays the offers out, and clicks from either place meet in Continue. A video
 * answers later through two ad events, so its outcome is settled in the handlers and not in the
 * click. One flag blocks repeated clicks while an offer is being processed, another blocks a
 * second hand-over.
 */
#include "game/laser_rush/LaserRushLevelEndPopup.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

// An empty reference counts as hidden, so a button whose video parent is missing acts as the gold
// offer.
bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void LaserRushLevelEndPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _advertisementController = locator->AdvertisementController;
        _networkController = locator->NetworkController;
        _popupController = locator->PopupController;
        _userController = locator->UserController;
        _laserRushController = locator->LaserRushController;
        _sessionDataController = locator->SessionDataController;
    }
    _continueButtonClicked = false;
    _rewardedAdWatched = false;
    // Offline the video keeps the middle: its click tells the player to go online.
    const bool offline = !_networkController || !_networkController->IsNetworkConnected();
    // Decided once and kept, so the offers do not swap places when a video loads later. Online
    // without a video the result is false and gold takes the middle; a missing network controller
    // counts as offline.
    _rewardedVideoButtonActiveOnMiddle = IsVideoReady() || offline;
}

void LaserRushLevelEndPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Arguments of another type leave both callbacks as they were, which is empty on a new popup.
    if (auto* args = dynamic_cast<LaserRushLevelEndPopupArgs*>(&popupArgs)) {
        _onGetMoreMoves = args->OnRewardedWatched;
        _onNotGetMoreMoves = args->OnRewardedNotWatched;
    }
}

void LaserRushLevelEndPopup::Start() {
    // With gold in the middle no ad answer is awaited yet; ContinueWithVideo then subscribes when
    // a video is really requested.
    if (_rewardedVideoButtonActiveOnMiddle) {
        Subscribe();
    }
    for (const auto& group :
         {_continueWithVideoParentMiddle, _continueWithGoldParentMiddle, _continueWithVideoParentBottom,
          _continueWithGoldParentBottom, _internetWarningParent}) {
        SetShown(group, false);
    }
    // The bottom panel waits for OnPopupScaleCompleted, which may show it and slide it in.
    if (_panelBottom) {
        _panelBottom->GetGameObject().SetActive(false);
    }
    if (_laserRushMedalImage && _laserRushController && _sessionDataController) {
        _laserRushMedalImage->SetSprite(_laserRushController->ReturnAppropriateMedalSpriteAsRushTier(
            _sessionDataController->CurrentLaserRushTier()));
    }
    for (const auto& text : {_continueWithGoldAmountTextMiddle, _continueWithGoldAmountTextBottom}) {
        if (text) {
            text->SetText(std::to_string(_moreMovesGoldAmount));
        }
    }
    // Middle and bottom get opposite values, so each offer appears in one place. The click
    // handlers later read the video parents' active state to tell which offer was pressed, so
    // these calls also decide what the buttons do.
    SetShown(_continueWithVideoParentMiddle, _rewardedVideoButtonActiveOnMiddle);
    SetShown(_continueWithGoldParentMiddle, !_rewardedVideoButtonActiveOnMiddle);
    SetShown(_continueWithVideoParentBottom, !_rewardedVideoButtonActiveOnMiddle);
    SetShown(_continueWithGoldParentBottom, _rewardedVideoButtonActiveOnMiddle);
}

bool LaserRushLevelEndPopup::IsVideoReady() const {
    return _advertisementController && _advertisementController->IsRewardedVideoLoaded();
}

void LaserRushLevelEndPopup::OnPopupScaleCompleted() {
    // With gold in the middle the bottom holds the video offer, which is of use only when a video
    // is loaded. Readiness is asked again here, so a video that loaded while the popup scaled in
    // still brings the panel.
    if (!_panelBottom || !(_rewardedVideoButtonActiveOnMiddle || IsVideoReady())) {
        return;
    }
    _panelBottom->GetGameObject().SetActive(true);
    engine::Tweens::AnchorPosY(*_panelBottom, 0.0f, PanelBottomSlideSeconds).SetEase(engine::Ease::OutQuad);
}

void LaserRushLevelEndPopup::OnPopupHideStarted() {
    if (_panelBottom) {
        _panelBottom->GetGameObject().SetActive(false);
    }
}

void LaserRushLevelEndPopup::OnMiddleContinueButtonClicked() {
    Continue(Shown(_continueWithVideoParentMiddle));
}

void LaserRushLevelEndPopup::OnBottomContinueButtonClicked() {
    Continue(Shown(_continueWithVideoParentBottom));
}

void LaserRushLevelEndPopup::Continue(bool video) {
    if (_continueButtonClicked || _finished) {
        return;
    }
    // Set before either path runs, so a second click can neither start another video nor charge
    // the gold twice.
    _continueButtonClicked = true;
    PlayClickButtonAudio();
    if (video) {
        ContinueWithVideo();
    } else {
        ContinueWithGold();
    }
}

void LaserRushLevelEndPopup::ContinueWithVideo() {
    // A true answer also means the ad controller is present, which the unchecked call at the end
    // of this method relies on.
    if (!IsVideoReady()) {
        SetShown(_internetWarningParent, true);
        // Nothing was handed over, so the click is released and the same button can be pressed
        // again.
        _continueButtonClicked = false;
        return;
    }
    // A video that became ready after the start sits at the bottom: listen for its answer too.
    Subscribe();
    _advertisementController->ShowRewardedVideo(RewardedPlacement);
}

void LaserRushLevelEndPopup::ContinueWithGold() {
    UserController* user = _userController.Get();
    // Having exactly the price is enough: with a price of 100, 150 gold leaves 50 and 100 leaves
    // 0, while 50 leads to the store.
    if (user != nullptr && user->GetGold() >= _moreMovesGoldAmount) {
        user->ConsumeGold(_moreMovesGoldAmount);
        _finished = true;
        ClosePopup(true, _onGetMoreMoves);
        return;
    }
    // Off to the store; its close brings this offer back with the same actions.
    _finished = true;
    // The lambdas hold copies of the controller reference and both callbacks and do not use this
    // popup, because reopening happens after the store closes, when this popup has long been
    // closed.
    const engine::ObjectRef<PopupController> popups = _popupController;
    const auto reopen = [popups, onContinue = _onGetMoreMoves, onGiveUp = _onNotGetMoreMoves] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowLaserRushLevelEndPopup(
                std::make_shared<LaserRushLevelEndPopupArgs>(onContinue, onGiveUp));
        }
    };
    // The first argument is false here and in OnCloseButtonClicked, where another popup follows,
    // and true where the offer ends with more moves.
    ClosePopup(false, [popups, reopen] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowStorePage(
                std::make_shared<StorePopupArgs>(ShowStoreLocations::EndGame, nullptr, nullptr, reopen));
        }
    });
}

void LaserRushLevelEndPopup::OnRewardedAdRewarded() {
    // The reward is only noted; OnRewardedAdClosed acts on it, so it has to arrive before the
    // close to count.
    _rewardedAdWatched = true;
}

void LaserRushLevelEndPopup::OnRewardedAdClosed() {
    if (_finished) {
        return;
    }
    _finished = true;
    if (_rewardedAdWatched) {
        ClosePopup(true, _onGetMoreMoves);
    } else if (_onNotGetMoreMoves) {
        _onNotGetMoreMoves();
    }
}

void LaserRushLevelEndPopup::OnCloseButtonClicked() {
    if (_finished) {
        return;
    }
    // Giving up this way runs neither stored callback; the level-failed popup takes over instead.
    _finished = true;
    PlayClickButtonAudio();
    const engine::ObjectRef<PopupController> popups = _popupController;
    ClosePopup(false, [popups] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowLevelFailedPopup(
                std::make_shared<LevelResultPopupArgs>(0, LevelEndPopupType::LevelFail));
        }
    });
}

void LaserRushLevelEndPopup::Subscribe() {
    AdvertisementController* ads = _advertisementController.Get();
    // Start and ContinueWithVideo may both get here. A second registration would run the handlers
    // twice and overwrite the tokens needed to remove the first pair.
    if (_subscribed || ads == nullptr) {
        return;
    }
    _subscribed = true;
    _rewardedToken = ads->OnRewardedAdRewarded.Add(this, &LaserRushLevelEndPopup::OnRewardedAdRewarded);
    _closedToken = ads->OnRewardedAdClosed.Add(this, &LaserRushLevelEndPopup::OnRewardedAdClosed);
}

void LaserRushLevelEndPopup::Unsubscribe() {
    AdvertisementController* ads = _advertisementController.Get();
    if (!_subscribed || ads == nullptr) {
        return;
    }
    _subscribed = false;
    ads->OnRewardedAdRewarded.Remove(_rewardedToken);
    ads->OnRewardedAdClosed.Remove(_closedToken);
}

void LaserRushLevelEndPopup::OnDestroy() {
    // The handlers were registered with this object, so they must be removed before it is gone, or
    // a later ad event would call into a destroyed popup.
    Unsubscribe();
}

}  // namespace quendle
