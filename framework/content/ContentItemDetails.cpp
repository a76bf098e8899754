/*
 * Holds the validity rules of the detail classes: a failing check returns false with the reason in
 * code, and a passing one sets None. The reward check also depends on a lookup shared by all
 * RewardDetail objects, which has to be set before that check can pass.
 */
#include "framework/content/ContentItemDetails.h"

#include <algorithm>
#include <utility>

#include "framework/content/ContentItemType.h"

namespace norvo {
namespace {

// Built on first use and empty until SetItemLookup fills it.
RewardDetail::ItemTagsByName& ItemLookup() {
    static RewardDetail::ItemTagsByName lookup;
    return lookup;
}

bool Fails(DetailErrorCode& code, DetailErrorCode failure) {
    code = failure;
    return false;
}

bool Passes(DetailErrorCode& code) {
    code = DetailErrorCode::None;
    return true;
}

}  // namespace

// The range is tested first, so 5 to 3 fails whatever the default is. With 5 to 10, a default of
// 12 gives DefaultBiggerThanMax and 3 gives MinBiggerThanDefault; both ends count as inside.
bool AmountDetail::IsValid(DetailErrorCode& code) const {
    if (maxAmount < minAmount) {
        return Fails(code, DetailErrorCode::MinBiggerThanMax);
    }
    if (defaultAmount >= minAmount && defaultAmount <= maxAmount) {
        return Passes(code);
    }
    return Fails(code, defaultAmount > maxAmount ? DetailErrorCode::DefaultBiggerThanMax
                                                 : DetailErrorCode::MinBiggerThanDefault);
}

bool IconDetail::IsValid(DetailErrorCode& code) const {
    return itemIcon.empty() ? Fails(code, DetailErrorCode::MissingIcon) : Passes(code);
}

bool PrefabDetail::IsValid(DetailErrorCode& code) const {
    return prefab.empty() ? Fails(code, DetailErrorCode::MissingPrefab) : Passes(code);
}

// Zero passes; only a negative price fails.
bool PriceDetail::IsValid(DetailErrorCode& code) const {
    return amount < 0 ? Fails(code, DetailErrorCode::InvalidAmount) : Passes(code);
}

void RewardDetail::SetItemLookup(ItemTagsByName lookup) {
    ItemLookup() = std::move(lookup);
}

bool RewardDetail::IsValid(DetailErrorCode& code) const {
    const std::vector<std::string>* tags = ItemLookup() ? ItemLookup()(rewardedItemName) : nullptr;
    const auto carries = [tags](std::string_view tag) {
        return std::find(tags->begin(), tags->end(), tag) != tags->end();
    };
    // The null test comes first because carries dereferences tags; a missing lookup and a null
    // result both fail. One of the two tags is enough.
    if (tags == nullptr || (!carries(ContentItemTags::Currency) && !carries(ContentItemTags::Inventory))) {
        return Fails(code, DetailErrorCode::InvalidRewardId);
    }
    return Passes(code);
}

bool ShopCategoryDetail::IsValid(DetailErrorCode& code) const {
    return categoryId < 0 ? Fails(code, DetailErrorCode::InvalidShopCategoryId) : Passes(code);
}

// Later checks overwrite earlier ones, so the last failure is reported: 1.2 to 1.1 goes from
// StartBiggerThanEnd through StartOverflows to EndOverflows. Empty visibleStates overrides them
// all.
bool UIPanelDetail::IsValid(DetailErrorCode& code) const {
    code = DetailErrorCode::None;
    // Equal ends fail too, so a panel can't have zero extent.
    if (startPercentage >= endPercentage) {
        code = DetailErrorCode::StartBiggerThanEnd;
    }
    if (startPercentage > 1.0f) {
        code = DetailErrorCode::StartOverflows;
    }
    if (startPercentage < 0.0f) {
        code = DetailErrorCode::StartUnderflows;
    }
    if (endPercentage > 1.0f) {
        code = DetailErrorCode::EndOverflows;
    }
    if (endPercentage < 0.0f) {
        code = DetailErrorCode::EndUnderflows;
    }
    if (visibleStates.empty()) {
        return Fails(code, DetailErrorCode::NoVisibleStates);
    }
    return code == DetailErrorCode::None;
}

}  // namespace norvo
