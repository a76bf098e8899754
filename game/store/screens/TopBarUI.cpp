/*
 * Shows trophy and gold totals and animates a gold grant as coins flying to the counter. Awake
 * fetches the user controller that Start and UpdateGold read. The shown amount is a local copy:
 * arriving coins add to it, while UpdateGold overwrites it from the profile unless the counter is
 * frozen. A grant therefore goes freeze, change the profile, CollectCoin, and the routine's end
 * thaws the counter.
 */
#include "game/store/screens/TopBarUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/screens/CoinFlight.h"

namespace quendle {

void TopBarUI::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
}

void TopBarUI::Start() {
    if (TrophyText && _userController) {
        TrophyText->SetText(std::to_string(_userController->GetUserTrophy()));
    }
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools != nullptr && !CollectItem.empty()) {
        // Taking ten and giving them back makes the pool's copies before the first animation.
        std::vector<engine::GameObject*> taken;
        for (int i = 0; i < PrewarmedCoins; ++i) {
            taken.push_back(
                pools->SpawnLocal(CollectItem, CoinParent ? &CoinParent->GetTransform() : nullptr));
        }
        // Returned only after the whole batch is out; giving each back inside the first loop could
        // let the next spawn reuse it.
        for (engine::GameObject* coin : taken) {
            if (coin != nullptr) {
                pools->Despawn(*coin);
            }
        }
    }
}

void TopBarUI::UpdateGold() {
    // While frozen, the old amount must stay untouched, because the coins add their shares on top
    // of it.
    if (_freezeGold || !_userController) {
        return;
    }
    _goldAmount = _userController->GetGold();
    ShowGold();
}

void TopBarUI::ShowGold() {
    if (GoldText) {
        GoldText->SetText(TimeController::GetNumberText(_goldAmount));
    }
}

void TopBarUI::FreezeGoldUI(bool freeze) {
    _freezeGold = freeze;
    if (!freeze) {
        UpdateGold();
    }
}

void TopBarUI::CollectCoin(int amount) {
    // Integer division: 103 over five coins gives 20 each, so the coins count up 100 and the final
    // UpdateGold brings in the other 3.
    StartRoutine(CoinRoutine(amount / CoinFlight::CoinCount));
    CoinFlight::PlayLabel(
        {CollectAmountParent.Get(), CollectAmountText.Get(), LabelRise, true, engine::Ease::InQuint}, amount,
        engine::TweenClock::Game);
}

engine::Routine TopBarUI::CoinRoutine(int coinValue) {
    // A coin can land after the bar is gone, so the callback looks the bar up again instead of
    // holding a plain pointer.
    const engine::ObjectRef<TopBarUI> self(this);
    const auto arrived = [self, coinValue] {
        if (TopBarUI* bar = self.Get()) {
            bar->_goldAmount += coinValue;
            bar->ShowGold();
        }
    };
    for (int i = 0; i < CoinFlight::CoinCount; ++i) {
        engine::ObjectPools* pools = engine::ObjectPools::Current();
        engine::GameObject* coin = nullptr;
        if (pools != nullptr && !CollectItem.empty() && CoinParent && GoldImage) {
            const engine::Vector3 from = CollectStartPosition
                                             ? CollectStartPosition->GetTransform().Position()
                                             : engine::Vector3::Zero();
            const engine::Vector3 start{from.x + engine::Random::Range(-CoinSpread, CoinSpread),
                                        from.y + engine::Random::Range(-CoinSpread, CoinSpread), from.z};
            coin = pools->Spawn(CollectItem, start, 0.0f, &CoinParent->GetTransform());
        }
        if (coin != nullptr) {
            CoinFlight::Launch(*coin, {1.0f, 1.0f}, *GoldImage, engine::TweenClock::Game, arrived);
        } else {
            // Without a coin object its share is still counted, at the same pace.
            arrived();
        }
        co_await engine::WaitForSeconds(CoinFlight::CoinGapSeconds);
    }
    co_await engine::WaitForSeconds(CoinFlight::AfterLastCoinSeconds);
    // Must be cleared before UpdateGold, which returns early while frozen.
    _freezeGold = false;
    UpdateGold();
}

}  // namespace quendle
