#pragma once

#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/store/screens/StoreScreen.h"

namespace engine {
class GameObject;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace quendle {

// The game's store: six bundles and six gold packs in a scrolled list, the free-gold slot and
// the membership entry in the menu's locations, and the beginner bundle until it is bought.
class StorePage final : public StoreScreen {
public:
    static constexpr float HiddenMembershipTopPadding = 16.0f;

    // Scene data.
    engine::ObjectRef<engine::ScrollRect> _scrollRect;
    engine::ObjectRef<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::ObjectRef<engine::GameObject> _beginnerBundleItem;

    void OnBuyBeginnerBundleClicked() { Buy(ProductTypes::BeginnerBundle); }
    void OnBuyMasterBundleClicked() { Buy(ProductTypes::MasterBundle); }
    void OnBuySuperBundleClicked() { Buy(ProductTypes::SuperBundle); }
    void OnBuyMegaBundleClicked() { Buy(ProductTypes::MegaBundle); }
    void OnBuyGiantBundleClicked() { Buy(ProductTypes::GiantBundle); }
    void OnBuyLegendaryBundleClicked() { Buy(ProductTypes::LegendaryBundle); }
    void OnBuyGold150Clicked() { Buy(ProductTypes::Gold150); }
    void OnBuyGold500Clicked() { Buy(ProductTypes::Gold500); }
    void OnBuyGold1000Clicked() { Buy(ProductTypes::Gold1000); }
    void OnBuyGold2000Clicked() { Buy(ProductTypes::Gold2000); }
    void OnBuyGold4000Clicked() { Buy(ProductTypes::Gold4000); }
    void OnBuyGold8000Clicked() { Buy(ProductTypes::Gold8000); }

    static const std::vector<std::pair<ProductTypes, const char*>>& PageProducts();

protected:
    const std::vector<std::pair<ProductTypes, const char*>>& Products() const override {
        return PageProducts();
    }
    void ArrangeSlots(bool hideMembership, bool hideFreeGold) override;
    GoldLook Look() const override { return {50.0f, {0.52f, 0.35f}, 150.0f}; }
    void OnPurchaseSucceeded(ProductTypes product) override;
    void LayOut() override;
};

}  // namespace quendle
