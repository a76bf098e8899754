/*
 * Shows the player's gold and animates gold that has already been granted. Normally each gold
 * event rewrites the number. For a fly-in the caller freezes the bar before the grant and calls
 * CollectCoin afterwards, which starts a routine that launches up to five coins. Each landing coin
 * raises a running number kept apart from the profile's gold. The last coin to land runs Finish,
 * which unfreezes the bar and writes the true gold, so the running number is just for show.
 */
#include "game/meta/quests/GoldBarUI.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void GoldBarUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    UpdateGoldText();
    if (UserController* user = _userController.Get()) {
        // The handler captures this, so its token is kept for OnDestroy to remove it. An event
        // that comes while the bar is frozen is dropped, not queued; Finish makes up for it by
        // reading the gold afresh.
        _goldToken = user->OnGoldUpdated.Add([this](int) {
            if (!_goldBarFreezed) {
                UpdateGoldText();
            }
        });
    }
}

void GoldBarUI::OnDestroy() {
    if (UserController* user = _userController.Get()) {
        user->OnGoldUpdated.Remove(_goldToken);
    }
}

void GoldBarUI::UpdateGoldText() {
    if (_goldText && _userController) {
        _goldText->SetText(std::to_string(_userController->GetGold()));
    }
}

void GoldBarUI::OnGoldButtonClicked(ShowStoreLocations showStoreLocation) {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator == nullptr) {
        return;
    }
    if (locator->AudioController) {
        locator->AudioController->PlayOneShot(locator->AudioController->AudioOpen);
    }
    if (locator->PopupController) {
        locator->PopupController->ShowStorePopup(
            std::make_shared<StorePopupArgs>(showStoreLocation, nullptr, nullptr, nullptr));
    }
}

void GoldBarUI::CollectCoin(int coinAmount) {
    // Besides unfreezing the bar, this early exit keeps FlyCoins from dividing by a coin count of
    // zero.
    if (coinAmount <= 0) {
        Finish();
        return;
    }
    if (_collectGoldItemParent) {
        _collectGoldItemParent->SetActive(true);
    }
    if (_collectGoldAmountText) {
        _collectGoldAmountText->SetText("+" + std::to_string(coinAmount));
    }
    StartRoutine(FlyCoins(coinAmount));
}

engine::Routine GoldBarUI::FlyCoins(int coinAmount) {
    // One physics step first, as the coins start from a popup that is just going.
    co_await engine::WaitForFixedUpdate();
    // Small amounts send one coin per gold: 3 gold fly as 3 coins worth 1 each, while 12 gold fly
    // as 5 coins worth 2 each, the remainder being left to Finish.
    const int coins = std::min(coinAmount, MaxCoins);
    _coinStep = coinAmount / coins;
    // Set to the full count before the first launch, so that a coin counted early can't bring it
    // to zero while others still wait to start.
    _coinsFlying = coins;
    _coinsLaunched = coins;
    // The profile already holds the granted gold, so the count starts from before it. With 112
    // gold after a grant of 12, the text runs 102, 104 and on to 110, and Finish then writes 112.
    _shownGold = (_userController ? _userController->GetGold() : coinAmount) - coinAmount;
    _goldIconScale = _goldImage ? _goldImage->GetTransform().LocalScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    for (int i = 0; i < coins; ++i) {
        const engine::Vector3 start{engine::Random::Range(-CoinSpread, CoinSpread),
                                    engine::Random::Range(-CoinSpread, CoinSpread), 0.0f};
        engine::GameObject* coin =
            pools != nullptr && _collectGoldItemContainer && !_collectGoldItemPrefab.empty()
                ? pools->SpawnLocal(_collectGoldItemPrefab, &_collectGoldItemContainer->GetTransform(), start)
                : nullptr;
        // A coin that can't be shown counts as landed at once. Without this the counter would not
        // reach zero and the bar would stay frozen.
        if (coin == nullptr || !_goldImage) {
            _shownGold += _coinStep;
            if (--_coinsFlying == 0) {
                Finish();
            }
        } else {
            engine::Transform& transform = coin->GetTransform();
            transform.SetLocalScale(engine::Vector3::Zero());
            engine::Sequence& grow = engine::Tweens::CreateSequence();
            grow.Append(engine::Tweens::Scale(transform, 1.5f, 0.2f))
                .Append(engine::Tweens::Scale(transform, 1.0f, 0.8f));
            grow.SetLink(*coin);
            // The flight ends about a second later, when the bar or the coin may be gone, so the
            // callback holds references it can test instead of raw pointers.
            const engine::ObjectRef<GoldBarUI> self(this);
            const engine::ObjectRef<engine::GameObject> flying(coin);
            engine::Tweens::Move(transform, _goldImage->GetTransform().Position(), CoinFlightSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self, flying] {
                    if (self && flying) {
                        self->CoinArrived(*flying);
                    }
                });
        }
        co_await engine::WaitForSeconds(CoinGapSeconds);
    }
    co_await engine::WaitForSeconds(AfterLastCoinSeconds);
}

void GoldBarUI::CoinArrived(engine::GameObject& coin) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(coin);
    }
    if (engine::RectTransform* icon = _goldImage.Get()) {
        engine::Transform& transform = icon->GetTransform();
        // Coins land 0.05 seconds apart but a shake lasts 0.2, so the running shake is stopped and
        // the resting scale put back first; otherwise the icon could drift in size.
        engine::Tweens::Kill(transform);
        transform.SetLocalScale(_goldIconScale);
        engine::Tweens::ShakeScale(transform, 0.2f, 0.3f, 10, 90.0f, true);
    }
    _shownGold += _coinStep;
    if (_goldText) {
        _goldText->SetText(std::to_string(_shownGold));
    }
    if (--_coinsFlying == 0) {
        Finish();
    }
}

void GoldBarUI::Finish() {
    if (_collectGoldItemParent) {
        _collectGoldItemParent->SetActive(false);
    }
    _goldBarFreezed = false;
    UpdateGoldText();
}

}  // namespace quendle
