/*
 * Gives the scrolled store screen its product table and decides which rows of its list stay. The
 * base class's Start calls ArrangeSlots, which switches rows off and ends in LayOut, so the list
 * is rebuilt around the remaining rows and shown from its top. A later purchase of the beginner
 * bundle removes that row through OnPurchaseSucceeded.
 */
#include "game/store/screens/StorePage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

const std::vector<std::pair<ProductTypes, const char*>>& StorePage::PageProducts() {
    // The base class pairs entry i with price label i, so this order must match the order in which
    // the buttons are built: the beginner bundle is 0, the other bundles 1 to 5, the gold packs 6
    // to 11.
    static const std::vector<std::pair<ProductTypes, const char*>> products{
        {ProductTypes::BeginnerBundle, "quendle.beginnerbundle"},
        {ProductTypes::MasterBundle, "quendle.masterbundle"},
        {ProductTypes::SuperBundle, "quendle.superbundle"},
        {ProductTypes::MegaBundle, "quendle.megabundle"},
        {ProductTypes::GiantBundle, "quendle.giantbundle"},
        {ProductTypes::LegendaryBundle, "quendle.legendarybundle"},
        {ProductTypes::Gold150, "quendle.gold150"},
        {ProductTypes::Gold500, "quendle.gold500"},
        {ProductTypes::Gold1000, "quendle.gold1000"},
        {ProductTypes::Gold2000, "quendle.gold2000"},
        {ProductTypes::Gold4000, "quendle.gold4000"},
        {ProductTypes::Gold8000, "quendle.gold8000"},
    };
    return products;
}

void StorePage::ArrangeSlots(bool hideMembership, bool hideFreeGold) {
    if (hideMembership) {
        if (_subscriptionItem) {
            _subscriptionItem->SetActive(false);
        }
        if (engine::VerticalLayoutGroup* layout = _verticalLayoutGroup.Get()) {
            engine::RectOffset padding = layout->Padding();
            padding.top = HiddenMembershipTopPadding;
            layout->SetPadding(padding);
        }
    }
    if (hideFreeGold && _freeGoldItem) {
        _freeGoldItem->SetActive(false);
    }
    const UserController* user = _userController.Get();
    if (user != nullptr && user->IsBeginnerBundlePurchased() && _beginnerBundleItem) {
        _beginnerBundleItem->SetActive(false);
    }
    LayOut();
}

void StorePage::LayOut() {
    // Rebuild first: the scroll position is relative to the content's height, which hidden rows
    // may have changed.
    StoreScreen::LayOut();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void StorePage::OnPurchaseSucceeded(ProductTypes product) {
    if (product == ProductTypes::BeginnerBundle && _beginnerBundleItem) {
        _beginnerBundleItem->SetActive(false);
    }
}

}  // namespace quendle
