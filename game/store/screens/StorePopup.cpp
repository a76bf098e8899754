/*
 * Runs the small-pack store card: it drops the slots that the location leaves out, closes the
 * gaps, shortens the card to fit and keeps the video button in step with ad loading. Start
 * subscribes to two ad events that share _rewardedWatched: the reward event sets it, and the close
 * event pays the gold and clears it. A routine polls the ad controller and passes the result to
 * SetWatchButton. OnDestroy takes both subscriptions back.
 */
#include "game/store/screens/StorePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

constexpr float LoadedAlpha = 255.0f / 255.0f;
// 160 / 255 is about 0.63, so the button's image is dimmed, not gone, while no video is loaded.
constexpr float WaitingAlpha = 160.0f / 255.0f;

const char* LocationName(ShowStoreLocations location) {
    switch (location) {
        case ShowStoreLocations::MainMenu:
            return "MainMenu";
        case ShowStoreLocations::EndGame:
            return "EndGame";
        case ShowStoreLocations::LifeMainMenu:
            return "LifeMainMenu";
        case ShowStoreLocations::LifeInGame:
            return "LifeInGame";
        case ShowStoreLocations::PowerUp:
            return "PowerUp";
        case ShowStoreLocations::EndPage:
            return "EndPage";
    }
    return "";
}

void MoveUp(engine::RectTransform* slot, float distance) {
    if (slot != nullptr) {
        const engine::Vector2 at = slot->AnchoredPosition();
        slot->SetAnchoredPosition({at.x, at.y + distance});
    }
}

}  // namespace

const std::vector<std::pair<ProductTypes, const char*>>& StorePopup::PopupProducts() {
    static const std::vector<std::pair<ProductTypes, const char*>> products{
        {ProductTypes::Gold1, "quendle.gold1"},
        {ProductTypes::Gold5, "quendle.gold5"},
        {ProductTypes::Gold10, "quendle.gold10"},
        {ProductTypes::Gold30, "quendle.gold30"},
    };
    return products;
}

void StorePopup::Start() {
    StoreScreen::Start();
    if (AdvertisementController* ads = _advertisementController.Get()) {
        _rewardedToken = ads->OnRewardedAdRewarded.Add([this] { _rewardedWatched = true; });
        _closedToken = ads->OnRewardedAdClosed.Add([this] {
            // Gold is paid on close, and only after a reward event. Clearing the flag first means
            // a second close event pays nothing.
            if (_rewardedWatched) {
                _rewardedWatched = false;
                if (UserController* user = _userController.Get()) {
                    user->AddGold(RewardedGoldAmount);
                }
            }
        });
    }
    StartRoutine(RefreshWatchButton());
}

void StorePopup::OnDestroy() {
    StoreScreen::OnDestroy();
    // Both callbacks hold a plain pointer to this popup, so they must not outlive it.
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
}

void StorePopup::ArrangeSlots(bool hideMembership, bool hideFreeGold) {
    int hidden = 1;  // the rewarded-gold slot, never offered
    if (_rewardedGoldItem && !IsRewardedGoldItemAvailable()) {
        _rewardedGoldItem->GetGameObject().SetActive(false);
    }
    if (hideMembership) {
        ++hidden;
        if (_subscriptionItem) {
            _subscriptionItem->SetActive(false);
        }
        // Each hidden slot lifts the ones below it by one slot height; with membership and free
        // gold both hidden, the rewarded slot moves 630 units in two steps.
        MoveUp(_freeGoldItem ? _freeGoldItem->GetComponent<engine::RectTransform>() : nullptr, SlotHeight);
        MoveUp(_rewardedGoldItem.Get(), SlotHeight);
    }
    if (hideFreeGold) {
        ++hidden;
        if (_freeGoldItem) {
            _freeGoldItem->SetActive(false);
        }
        MoveUp(_rewardedGoldItem.Get(), SlotHeight);
    }
    // With only the rewarded slot hidden the card is 2780 - 315 = 2465 high; with all three hidden
    // it is 2780 - 945 = 1835.
    const engine::Vector2 size{CardWidth, CardHeight - SlotHeight * static_cast<float>(hidden)};
    for (engine::RectTransform* card : {_background.Get(), _shadow.Get()}) {
        if (card != nullptr) {
            card->SetSizeDelta(size);
        }
    }
}

engine::Routine StorePopup::RefreshWatchButton() {
    while (true) {
        const AdvertisementController* ads = _advertisementController.Get();
        SetWatchButton(ads != nullptr && ads->IsRewardedVideoLoaded());
        co_await engine::WaitForSeconds(WatchButtonRefreshSeconds);
    }
}

void StorePopup::SetWatchButton(bool loaded) {
    if (_watchRewardedButton) {
        _watchRewardedButton->SetInteractable(loaded);
    }
    if (_watchRewardedImage) {
        _watchRewardedImage->SetAlpha(loaded ? LoadedAlpha : WaitingAlpha);
    }
    if (_watchRewardedIcon) {
        _watchRewardedIcon->SetActive(loaded);
    }
    if (_watchRewardedPreloader) {
        _watchRewardedPreloader->SetActive(!loaded);
    }
}

void StorePopup::OnWatchRewardedClicked() {
    PlayClickButtonAudio();
    if (_watchRewardedButton) {
        // Blocks a second tap at once; RefreshWatchButton sets the state again on its next pass.
        _watchRewardedButton->SetInteractable(false);
    }
    // Drops a reward left over from an earlier video, so this one pays only if its own reward
    // event arrives.
    _rewardedWatched = false;
    AdvertisementController* ads = _advertisementController.Get();
    if (ads != nullptr && ads->IsRewardedVideoLoaded()) {
        ads->ShowRewardedVideo(LocationName(_showStoreLocation));
    }
}

}  // namespace quendle
