/*
 * Runs the brick claim from button tap to close. A plain claim calls its callback and closes at
 * once; the multiplied claim shows a rewarded video, notes the reward, and on the video's close
 * plays a coroutine that flies pooled icons onto the brick icon while the number climbs. Only
 * after that do the claim callback and the close run. If no video is loaded, a polling coroutine
 * waits for one and then enables the button again. `_closing` blocks further claims once one is
 * settled, and `_flightsLeft` tells the collecting coroutine when the last icon has landed.
 */
#include "game/meta/levelend/BrickPopup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Color.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/BrickPopupArgs.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/records/GameConstants.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

const engine::Color AdReadyColor = engine::Color::FromBytes(255, 255, 255, 255);
const engine::Color AdWaitingColor = engine::Color::FromBytes(255, 255, 255, 160);
// Growing and settling together take 0.2 + 0.8 = 1 second, the same as FlightSeconds, so an icon
// reaches its final scale as it lands. Changing one of these durations means matching the others.
constexpr float GrowScale = 8.0f;
constexpr float GrowSeconds = 0.2f;
constexpr float SettleScale = 7.0f;
constexpr float SettleSeconds = 0.8f;

}  // namespace

void BrickPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _advertisementController = locator->AdvertisementController;
    }
}

void BrickPopup::OnDestroy() {
    Unsubscribe();
}

void BrickPopup::Unsubscribe() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
    _rewardedToken = {};
    _closedToken = {};
}

void BrickPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Arguments of another type leave the count and the claim callbacks as they were; the close
    // callback is taken in either case.
    if (auto* args = dynamic_cast<BrickPopupArgs*>(&popupArgs)) {
        _brickCount = args->BrickCount;
        _onClaimX1 = args->OnClaimX1;
        _onClaimX3 = args->OnClaimX3;
    }
    _onClose = popupArgs.OnPopupClose;
    _brickCountX3 = _brickCount * GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER;
    // The part the animation has to add, as the claimed count is already on display: 6 bricks with
    // a multiplier of 3 make 18, a difference of 12.
    _brickCountDiff = _brickCountX3 - _brickCount;
    if (_brickCountText) {
        _brickCountText->SetText(std::to_string(_brickCount));
    }
    if (_claimMultiplierText) {
        _claimMultiplierText->SetText("x" + std::to_string(GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER));
    }
}

void BrickPopup::SetButtonsInteractableStatus(bool status) {
    for (const auto& button : {_claimX1Button, _claimX3Button}) {
        if (button) {
            button->SetInteractable(status);
        }
    }
}

// Switches the multiplied claim between ready and waiting. The preloader is the inverse of the
// button state, showing while the button is off; the plain claim button is not touched.
void BrickPopup::SetAdButtonInteractable(bool status) {
    if (_claimX3Button) {
        _claimX3Button->SetInteractable(status);
    }
    if (_rewardedImage) {
        _rewardedImage->SetColor(status ? AdReadyColor : AdWaitingColor);
    }
    if (_preloader) {
        _preloader->SetActive(!status);
    }
}

void BrickPopup::OnClaimX1StarButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    // Set before the callback runs, so a second tap on either claim button returns early and the
    // bricks are claimed once.
    _closing = true;
    SetButtonsInteractableStatus(false);
    if (_onClaimX1) {
        _onClaimX1();
    }
    ClosePopup(true, _onClose);
}

void BrickPopup::OnClaimX3StarButtonClicked() {
    PlayClickButtonAudio();
    AdvertisementController* ads = _advertisementController.Get();
    if (_closing) {
        return;
    }
    if (ads != nullptr && ads->IsRewardedVideoLoaded()) {
        SetButtonsInteractableStatus(false);
        _rewardedWatched = false;
        // Both handlers are added before the video is shown, so an event raised during the show
        // call still finds them. Clearing `_rewardedWatched` first keeps an earlier video from
        // counting for this one.
        _rewardedToken = ads->OnRewardedAdRewarded.Add(this, &BrickPopup::OnRewardedRewarded);
        _closedToken = ads->OnRewardedAdClosed.Add(this, &BrickPopup::OnRewardedClosed);
        ads->ShowRewardedVideo(RewardedPlacement);
        return;
    }
    // With no video ready, only this button is turned off, so the player can still take the plain
    // claim. When a video loads the button comes back, but the video does not start by itself: it
    // takes another tap.
    SetAdButtonInteractable(false);
    StartAdCheckCoroutine([this] { SetAdButtonInteractable(true); });
}

void BrickPopup::OnRewardedRewarded() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
    }
    _rewardedToken = {};
    // Only records the reward. The claim itself waits for the close event, so the flights do not
    // start while the video is still up.
    _rewardedWatched = true;
}

void BrickPopup::OnRewardedClosed() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
    _closedToken = {};
    // Closing without a recorded reward claims nothing and gives both buttons back for another
    // try. A reward therefore has to be reported before the close to count.
    if (!_rewardedWatched) {
        SetButtonsInteractableStatus(true);
        return;
    }
    _closing = true;
    // The animation gets the difference, not the tripled total, because it starts from
    // `_brickCount`. `_onClaimX3` runs before the close, once the final number has been shown.
    StartCollectBricks(_brickCountDiff, [this] {
        if (_onClaimX3) {
            _onClaimX3();
        }
        ClosePopup(true, _onClose);
    });
}

void BrickPopup::StartAdCheckCoroutine(std::function<void()> onRewardedLoaded) {
    // Stopping the previous check first leaves at most one polling loop, whose handle is the one
    // kept here.
    StopAdCheckCoroutine();
    _adCheckCoroutine = StartRoutine(AdCheck(std::move(onRewardedLoaded)));
}

void BrickPopup::StopAdCheckCoroutine() {
    if (_adCheckCoroutine.IsValid()) {
        StopRoutine(_adCheckCoroutine);
        _adCheckCoroutine = {};
    }
}

// Polls once a second in real time, so a changed time scale does not slow it. A missing controller
// counts as not loaded, and the loop goes on. The callback is taken by value so that it lives in
// the coroutine across the waits.
engine::Routine BrickPopup::AdCheck(std::function<void()> onRewardedLoaded) {
    while (!_advertisementController || !_advertisementController->IsRewardedVideoLoaded()) {
        co_await engine::WaitForSecondsRealtime(1.0);
    }
    // Cleared before the callback, so that a check started from inside it would keep its own
    // handle.
    _adCheckCoroutine = {};
    onRewardedLoaded();
}

void BrickPopup::StartCollectBricks(int count, std::function<void()> onCollectComplete) {
    StopCollectBricks();
    _collectBricksCoroutine = StartRoutine(CollectBricks(count, std::move(onCollectComplete)));
}

void BrickPopup::StopCollectBricks() {
    if (_collectBricksCoroutine.IsValid()) {
        StopRoutine(_collectBricksCoroutine);
        _collectBricksCoroutine = {};
    }
}

void BrickPopup::ShowCount(int count) {
    _shownCounts.push_back(count);
    if (_brickCountText) {
        _brickCountText->SetText(std::to_string(count));
    }
}

engine::Routine BrickPopup::CollectBricks(int count, std::function<void()> onCollectComplete) {
    const int flights = std::min(count, MaxFlights);
    // Whole bricks for each icon, rounded down. A count of 12 gives 5 flights of 2, and from 6 the
    // text runs 8, 10, 12, 14, 16 before the closing 18. A count of 3 gives 3 flights of 1, and 0
    // gives no flights and skips the division.
    const int step = flights > 0 ? count / flights : 0;
    _runningCount = _brickCount;
    _shownCounts.clear();
    _shownCounts.push_back(_runningCount);
    // The resting scale is read before the first icon lands, because each landing shakes the brick
    // icon and has to return to this value.
    _brickIconScale = _brickIconRectTransform ? _brickIconRectTransform->GetTransform().LocalScale()
                                              : engine::Vector3{1.0f, 1.0f, 1.0f};
    // Holds the full number from the start, since early icons can land while later ones are still
    // being launched.
    _flightsLeft = flights;
    for (int slot = 0; slot < flights; ++slot) {
        engine::GameObject* icon = GetAppropriateCollectBrickPrefab(slot, step);
        if (icon == nullptr || !_brickIconRectTransform) {
            // Nothing to fly: the count steps at once.
            _runningCount += step;
            ShowCount(_runningCount);
            --_flightsLeft;
        } else {
            engine::Transform& transform = icon->GetTransform();
            transform.SetLocalScale(engine::Vector3::Zero());
            engine::Sequence& grow = engine::Tweens::CreateSequence();
            grow.Append(engine::Tweens::Scale(transform, GrowScale, GrowSeconds))
                .Append(engine::Tweens::Scale(transform, SettleScale, SettleSeconds));
            grow.SetUpdate(engine::TweenClock::Unscaled);
            grow.SetLink(*icon);
            // The move can finish after the popup or the icon is gone, so the callback holds
            // references it can test instead of raw pointers.
            const engine::ObjectRef<BrickPopup> self(this);
            const engine::ObjectRef<engine::GameObject> flying(icon);
            engine::Tweens::Move(transform, _brickIconRectTransform->GetTransform().Position(), FlightSeconds)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(engine::TweenClock::Unscaled)
                .OnComplete([self, flying, step] {
                    if (self && flying) {
                        self->FlightArrived(*flying, step);
                    }
                });
        }
        co_await engine::WaitForSeconds(FlightGapSeconds);
    }
    while (_flightsLeft > 0) {
        co_await engine::NextFrame();
    }
    // The exact total, which the rounded-down steps may fall short of.
    ShowCount(_brickCount + count);
    co_await engine::WaitForSeconds(AfterFlightsSeconds);
    // The handle is dropped before the callback, which may close the popup or start another
    // collection.
    _collectBricksCoroutine = {};
    onCollectComplete();
}

// Returns null when there is no pool, no container or no template for the slot; the caller then
// counts that step without a flight. Otherwise the icon starts within LaunchSpread of the
// reference point on both axes and carries `amount` as its label.
engine::GameObject* BrickPopup::GetAppropriateCollectBrickPrefab(int slot, int amount) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr || !_collectBrickItemContainer ||
        slot >= static_cast<int>(_collectBrickItems.size())) {
        return nullptr;
    }
    const engine::Vector3 offset{engine::Random::Range(-LaunchSpread, LaunchSpread),
                                 engine::Random::Range(-LaunchSpread, LaunchSpread), 0.0f};
    const engine::Vector3 start =
        _collectBrickReferenceTransform
            ? _collectBrickReferenceTransform->GetTransform().LocalPosition() + offset
            : offset;
    engine::GameObject* icon = pools->SpawnLocal(_collectBrickItems[static_cast<std::size_t>(slot)],
                                                 &_collectBrickItemContainer->GetTransform(), start);
    if (icon != nullptr) {
        if (auto* item = icon->GetComponent<CollectBrickItem>()) {
            item->Initialize(std::to_string(amount));
        }
    }
    return icon;
}

void BrickPopup::FlightArrived(engine::GameObject& icon, int step) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(icon);
    }
    if (engine::RectTransform* brick = _brickIconRectTransform.Get()) {
        engine::Transform& transform = brick->GetTransform();
        // An earlier landing may still be shaking the icon. Ending that tween and restoring the
        // saved scale keeps shakes from building on a half-distorted size.
        engine::Tweens::Kill(transform);
        transform.SetLocalScale(_brickIconScale);
        engine::Tweens::ShakeScale(transform, 0.2f, 0.3f, 10, 90.0f, true)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    _runningCount += step;
    ShowCount(_runningCount);
    if (ControllerManager* locator = ControllerManager::Instance();
        locator != nullptr && locator->AudioController) {
        locator->AudioController->PlayBrickCollectSound();
    }
    --_flightsLeft;
}

}  // namespace quendle
