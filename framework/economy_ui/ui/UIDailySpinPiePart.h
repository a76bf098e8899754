#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sprite/Color.h"
#include "framework/content/ContentItem.h"

namespace engine {
class Image;
}

namespace norvo {

class UIDailySpinPrizeEntry;

// One slice of the daily spin wheel: a radial fill of its angle, showing the largest amount of
// its payout's reward.
class UIDailySpinPiePart final : public engine::Component {
public:
    void Setup(float angle, const PayoutContentItem& item, engine::Color color);
    std::string PayoutName() const { return payoutContentItem ? payoutContentItem->itemName : ""; }

    engine::Image* pieBackground = nullptr;
    UIDailySpinPrizeEntry* drawResultPrizeEntry = nullptr;

private:
    std::optional<PayoutContentItem> payoutContentItem;
};

}  // namespace norvo
