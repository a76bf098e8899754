/*
 * Sizes and colours one wheel slice and shows its payout's maximum as an already revealed prize.
 */
#include "framework/economy_ui/ui/UIDailySpinPiePart.h"

#include "engine/ui/Image.h"
#include "framework/economy_ui/ui/UIDailySpinPrizeEntry.h"

namespace norvo {

void UIDailySpinPiePart::Setup(float angle, const PayoutContentItem& item, engine::Color color) {
    payoutContentItem = item;
    if (pieBackground != nullptr) {
        // A 90 degree slice fills a quarter of the circle and is turned by 45, half its width, so
        // its middle lies on the part's own angle.
        pieBackground->GetTransform().SetLocalAngle(angle * 0.5f);
        pieBackground->SetFillAmount(angle / 360.0f);
        pieBackground->SetColor(color);
    }
    if (drawResultPrizeEntry != nullptr) {
        PayoutResult largest;
        largest.rewardID = item.rewardID;
        largest.amount = item.maxAmount;
        largest.payoutName = item.itemName;
        drawResultPrizeEntry->Setup();
        drawResultPrizeEntry->Reveal(largest);
    }
}

}  // namespace norvo
