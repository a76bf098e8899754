/*
 * Runs the membership button by reacting to store events and taps, choosing between the reward
 * popup and the offers from the user's current subscription type. Start looks up the controllers
 * and subscribes, and OnDestroy unsubscribes with the same tokens. The reward path runs from
 * showing the popup, through the claim, which stores the reward and freezes the bars, to the
 * close, which starts the fly-ins from that stored reward. The offer path runs from a closed offer
 * through FlyItem to ItemArrived. Callbacks that may outlive the button hold an ObjectRef and do
 * nothing once it is gone.
 */
#include "game/store/membership/SubscriptionBarUI.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/purchases/StoreSubscriptionController.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {
namespace {

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void SubscriptionBarUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _audioController = locator->AudioController;
        _subscriptionController = locator->SubscriptionController.As<StoreSubscriptionController>();
    }
    if (StoreSubscriptionController* subscriptions = _subscriptionController.Get()) {
        // These handlers capture a raw this, so they must be removed before the component dies;
        // the tokens are kept for OnDestroy.
        _startedToken = subscriptions->SubscriptionStarted.Add([this] { ArrangeAppropriateUI(); });
        _endedToken = subscriptions->SubscriptionEnded.Add([this] { ArrangeAppropriateUI(); });
        _offerClosedToken =
            subscriptions->SubscriptionOfferPopupClosed.Add([this] { OnSubscriptionOfferPopupClosed(); });
    }
    // The first arrangement is made directly and does not wait for a subscription event.
    ArrangeAppropriateUI();
}

void SubscriptionBarUI::OnDestroy() {
    if (StoreSubscriptionController* subscriptions = _subscriptionController.Get()) {
        subscriptions->SubscriptionStarted.Remove(_startedToken);
        subscriptions->SubscriptionEnded.Remove(_endedToken);
        subscriptions->SubscriptionOfferPopupClosed.Remove(_offerClosedToken);
    }
}

// A missing user controller counts as having no membership, so the callers then take the offer
// path.
bool SubscriptionBarUI::HasSubscription() const {
    const UserController* user = _userController.Get();
    return user != nullptr && user->GetSubscriptionType() != SubscriptionTypes::None;
}

void SubscriptionBarUI::ArrangeAppropriateUI() {
    if (_subscriptionBarButton) {
        _subscriptionBarButton->GetGameObject().SetActive(true);
    }
    StoreSubscriptionController* subscriptions = _subscriptionController.Get();
    if (subscriptions == nullptr) {
        return;
    }
    if (HasSubscription()) {
        // The flag limits only this automatic showing; taps on the button go straight to the
        // popup. It is set before the popup opens, so a subscription event raised meanwhile cannot
        // open a second one.
        if (!_rewardPopupShowed && subscriptions->CheckShowSubscriptionRewardPopupRequirements()) {
            _rewardPopupShowed = true;
            ShowSubscriptionRewardPopup();
        }
    } else if (subscriptions->CheckShowSubscriptionBasicOfferPopupRequirements()) {
        subscriptions->ShowSubscriptionBasicOfferPopup();
    }
}

void SubscriptionBarUI::OnSubscriptionRewardButtonClicked() {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    StoreSubscriptionController* subscriptions = _subscriptionController.Get();
    if (subscriptions == nullptr) {
        return;
    }
    if (HasSubscription()) {
        // Every tap: the popup itself shows whether today's reward is taken.
        ShowSubscriptionRewardPopup();
    } else if (!_offerPopupShowed) {
        // Blocks further taps from stacking offers until the closed event clears the flag. Setting
        // it before the call matters: if the popup closed during the call, setting it afterwards
        // would leave the button dead for non-members.
        _offerPopupShowed = true;
        subscriptions->ShowSubscriptionAdvancedOfferPopup();
    }
}

void SubscriptionBarUI::ShowSubscriptionRewardPopup() {
    const engine::ObjectRef<SubscriptionBarUI> self(this);
    // Used without a null check because both callers have already tested the subscription
    // controller.
    _subscriptionController->ShowSubscriptionRewardPopup(
        [self](const SubscriptionReward& reward) {
            if (SubscriptionBarUI* bar = self.Get()) {
                bar->OnSubscriptionRewardClaimed(reward);
            }
        },
        [self](bool claimed) {
            if (SubscriptionBarUI* bar = self.Get()) {
                bar->OnSubscriptionRewardPopupClosed(claimed);
            }
        });
}

// The grant comes right after: the frozen bars keep showing the old amounts until the popup
// has closed and the fly-ins count them up.
void SubscriptionBarUI::OnSubscriptionRewardClaimed(const SubscriptionReward& reward) {
    // A bar is frozen only when the reward has something for it. With 50 gold and 0 minutes, the
    // gold bar freezes and the life bar goes on as usual.
    if (GoldBarUI* gold = _goldBarUI.Get(); gold != nullptr && reward.GoldRewardAmount > 0) {
        gold->SetGoldBarFreezeStatus(true);
    }
    if (LifeBarUI* lives = _lifeBarUI.Get(); lives != nullptr && reward.InfiniteLifeRewardMinutes > 0) {
        lives->SetLifeBarFreezeStatus(true);
    }
    _claimedSubscriptionReward = reward;
}

void SubscriptionBarUI::OnSubscriptionRewardPopupClosed(bool claimed) {
    // The close callback also comes for popups left without a claim, and then nothing was frozen
    // and nothing should fly.
    if (!claimed || !_claimedSubscriptionReward) {
        return;
    }
    const SubscriptionReward& reward = *_claimedSubscriptionReward;
    // Same test as in the claim handler, so only a bar that was frozen there gets a fly-in here.
    if (GoldBarUI* gold = _goldBarUI.Get(); gold != nullptr && reward.GoldRewardAmount > 0) {
        gold->CollectCoin(reward.GoldRewardAmount);
    }
    if (LifeBarUI* lives = _lifeBarUI.Get(); lives != nullptr && reward.InfiniteLifeRewardMinutes > 0) {
        lives->CollectInfiniteLife(reward.InfiniteLifeRewardMinutes);
    }
}

void SubscriptionBarUI::OnSubscriptionOfferPopupClosed() {
    _offerPopupShowed = false;
    // A purchase sets the membership before its popup closes: then nothing flies.
    if (HasSubscription()) {
        return;
    }
    // The parent is switched on before the item is spawned under it; FlyItem switches it off again
    // if nothing can be spawned, ItemArrived once the item has landed.
    SetActive(_collectSubscriptionItemParent, true);
    const engine::ObjectRef<SubscriptionBarUI> self(this);
    // The flight starts in a later callback, by which time the button may have been destroyed,
    // hence the reference.
    velto::VeltoCoroutineController::DoAfterFixedUpdate([self] {
        if (SubscriptionBarUI* bar = self.Get()) {
            bar->FlyItem();
        }
    });
}

void SubscriptionBarUI::FlyItem() {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    engine::RectTransform* image = _subscriptionBarImage.Get();
    // The pools, the target image and the container are all needed for a flight. If one is
    // missing, or the spawn gives nothing, item is null and the flight is dropped.
    engine::GameObject* item =
        pools != nullptr && image != nullptr && _collectSubscriptionItemContainer
            ? pools->SpawnLocal(_collectSubscriptionItemPrefab,
                                &_collectSubscriptionItemContainer->GetTransform(), engine::Vector3::Zero())
            : nullptr;
    if (item == nullptr) {
        SetActive(_collectSubscriptionItemParent, false);
        return;
    }
    // Remembered so that ItemArrived has a scale to put back after it cuts a running tween short.
    _imageScale = image->GetTransform().LocalScale();
    engine::Transform& transform = item->GetTransform();
    transform.SetLocalScale(engine::Vector3::Zero());
    // The item grows from nothing to 1.75 in 0.2 seconds and settles at 1.2 over the next 0.8.
    // Together that is 1.0 second, equal to ItemFlightSeconds, so a change to one duration needs
    // the other changed too.
    engine::Sequence& grow = engine::Tweens::CreateSequence();
    grow.Append(engine::Tweens::Scale(transform, ItemGrowScale, 0.2f))
        .Append(engine::Tweens::Scale(transform, ItemRestScale, 0.8f));
    // Unscaled time keeps the animation running while the game's time scale is zero.
    grow.SetUpdate(engine::TweenClock::Unscaled).SetLink(*item);
    const engine::ObjectRef<SubscriptionBarUI> self(this);
    const engine::ObjectRef<engine::GameObject> flying(item);
    // Every canvas is drawn as an overlay, so the image's world point is where it shows.
    engine::Tweens::Move(transform, image->GetTransform().Position(), ItemFlightSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TweenClock::Unscaled)
        .OnComplete([self, flying] {
            // Either end of the flight may have gone during that second, so both are checked
            // before the landing is played.
            if (self && flying) {
                self->ItemArrived(*flying);
            }
        });
}

void SubscriptionBarUI::ItemArrived(engine::GameObject& item) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(item);
    }
    if (engine::RectTransform* image = _subscriptionBarImage.Get()) {
        engine::Transform& transform = image->GetTransform();
        // A shake from an earlier landing may still be running; it is stopped and the scale reset
        // first, so that the new shake does not build on a distorted size.
        engine::Tweens::Kill(transform);
        transform.SetLocalScale(_imageScale);
        engine::Tweens::ShakeScale(transform, 0.2f, 0.3f, 10, 90.0f, true)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    SetActive(_collectSubscriptionItemParent, false);
}

}  // namespace quendle
