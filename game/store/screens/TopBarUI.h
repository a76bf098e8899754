#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class UserController;

// A top bar with the player's trophies and gold. The coin-collect animation counts the gold up
// coin by coin; a caller that grants gold behind it freezes the counter first, so that the
// counter climbs with the coins instead of jumping, and the end of the animation shows the
// true total (the remainder of a split into five coins included).
class TopBarUI final : public engine::Component {
public:
    static constexpr int PrewarmedCoins = 10;
    static constexpr float CoinSpread = 0.25f;
    static constexpr float LabelRise = 1.0f;

    // Scene data.
    std::string CollectItem;
    engine::ObjectRef<engine::RectTransform> CollectStartPosition;
    engine::ObjectRef<engine::RectTransform> GoldImage;
    engine::ObjectRef<engine::RectTransform> CoinParent;
    engine::ObjectRef<engine::RectTransform> CollectAmountParent;
    engine::ObjectRef<engine::Text> CollectAmountText;
    engine::ObjectRef<engine::Text> GoldText;
    engine::ObjectRef<engine::Text> TrophyText;

    void Awake() override;
    void Start() override;

    void UpdateGold();
    void FreezeGoldUI(bool freeze);
    void CollectCoin(int amount);

    int ShownGold() const { return _goldAmount; }
    bool IsGoldFrozen() const { return _freezeGold; }

private:
    engine::Routine CoinRoutine(int coinValue);
    void ShowGold();

    engine::ObjectRef<UserController> _userController;
    int _goldAmount = 0;
    bool _freezeGold = false;
};

}  // namespace quendle
