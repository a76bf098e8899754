#pragma once

#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "game/store/screens/StoreScreen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace quendle {

// The second store popup: the four small gold packs on a card whose slots move up as others are
// hidden, and a rewarded-gold slot (a video for 25 gold) that this game never offers. No show
// operation opens it; it is kept for a flow that points one at its template.
class StorePopup final : public StoreScreen {
public:
    static constexpr float SlotHeight = 315.0f;
    static constexpr float CardWidth = 1890.0f;
    static constexpr float CardHeight = 2780.0f;
    static constexpr int RewardedGoldAmount = 25;
    static constexpr double WatchButtonRefreshSeconds = 1.0;

    // Scene data.
    engine::ObjectRef<engine::RectTransform> _rewardedGoldItem;
    engine::ObjectRef<engine::RectTransform> _background;
    engine::ObjectRef<engine::RectTransform> _shadow;
    engine::ObjectRef<engine::Button> _watchRewardedButton;
    engine::ObjectRef<engine::Image> _watchRewardedImage;
    engine::ObjectRef<engine::GameObject> _watchRewardedIcon;
    engine::ObjectRef<engine::GameObject> _watchRewardedPreloader;

    void Start() override;
    void OnDestroy() override;

    void OnBuyGold1Clicked() { Buy(ProductTypes::Gold1); }
    void OnBuyGold5Clicked() { Buy(ProductTypes::Gold5); }
    void OnBuyGold10Clicked() { Buy(ProductTypes::Gold10); }
    void OnBuyGold30Clicked() { Buy(ProductTypes::Gold30); }
    void OnWatchRewardedClicked();

    static bool IsRewardedGoldItemAvailable() { return false; }
    static const std::vector<std::pair<ProductTypes, const char*>>& PopupProducts();

protected:
    const std::vector<std::pair<ProductTypes, const char*>>& Products() const override {
        return PopupProducts();
    }
    void ArrangeSlots(bool hideMembership, bool hideFreeGold) override;
    GoldLook Look() const override { return {100.0f, {1.5f, 1.0f}, 300.0f}; }

private:
    engine::Routine RefreshWatchButton();
    void SetWatchButton(bool loaded);

    bool _rewardedWatched = false;
    engine::EventToken _rewardedToken;
    engine::EventToken _closedToken;
};

}  // namespace quendle
