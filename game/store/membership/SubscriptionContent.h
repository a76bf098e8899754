#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace quendle {

class GoldBarUI;
class LifeBarUI;
class PopupController;
class SubscriptionBarUI;

// The scene data of the membership screens: the two offer popups and the daily reward popup,
// each named on its popup controller field, and the menu's membership button with the item
// that flies into it.
class SubscriptionContent final {
public:
    static constexpr const char* BasicOfferTemplate = "SubscriptionBasicOfferPopup";
    static constexpr const char* AdvancedOfferTemplate = "SubscriptionAdvancedOfferPopup";
    static constexpr const char* RewardTemplate = "SubscriptionRewardPopup";
    static constexpr const char* CollectSubscriptionItemTemplate = "CollectSubscriptionItem";

    // Each template unless one of its name is there.
    static void AddTemplates(PopupController& popups);
    // The membership button at the top of `canvas`, beside the menu's gold and life bars.
    static SubscriptionBarUI& BuildBar(engine::World& world, engine::GameObject& canvas, GoldBarUI& gold,
                                       LifeBarUI& lives);
};

}  // namespace quendle
