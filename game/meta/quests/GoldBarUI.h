#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/meta/popups/ShowStoreLocations.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class UserController;

// The menu's gold. While frozen it ignores gold changes, so that gold granted behind a popup
// shows when its coins have flown in.
class GoldBarUI final : public engine::Component {
public:
    static constexpr int MaxCoins = 5;
    static constexpr float CoinSpread = 20.0f;
    static constexpr float CoinGapSeconds = 0.05f;
    static constexpr float CoinFlightSeconds = 1.0f;
    static constexpr float AfterLastCoinSeconds = 1.0f;

    engine::ObjectRef<engine::Text> _goldText;
    engine::ObjectRef<engine::Text> _collectGoldAmountText;
    engine::ObjectRef<engine::RectTransform> _goldImage;
    engine::ObjectRef<engine::GameObject> _collectGoldItemParent;
    engine::ObjectRef<engine::GameObject> _collectGoldItemContainer;
    std::string _collectGoldItemPrefab;

    void Start() override;
    void OnDestroy() override;

    // The coin fly-in, then the bar unfreezes on the true gold; 0 or less only unfreezes.
    void CollectCoin(int coinAmount);
    void SetGoldBarFreezeStatus(bool freezeStatus) { _goldBarFreezed = freezeStatus; }
    bool IsGoldBarFreezed() const { return _goldBarFreezed; }
    void OnGoldButtonClicked(ShowStoreLocations showStoreLocation);
    void UpdateGoldText();
    void InitializeVariables() { UpdateGoldText(); }
    // The coins launched by the last fly-in and what each added.
    int CoinsLaunched() const { return _coinsLaunched; }

private:
    engine::Routine FlyCoins(int coinAmount);
    void CoinArrived(engine::GameObject& coin);
    void Finish();

    engine::ObjectRef<UserController> _userController;
    engine::EventToken _goldToken;
    bool _goldBarFreezed = false;
    int _shownGold = 0;
    int _coinStep = 0;
    int _coinsFlying = 0;
    int _coinsLaunched = 0;
    engine::Vector3 _goldIconScale{1.0f, 1.0f, 1.0f};
};

}  // namespace quendle
