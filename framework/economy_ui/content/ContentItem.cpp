/*
 * Values a payout at its mean amount, halving last: 1 to 2 at 3 gives 9 / 2 = 4.
 */
#include "framework/economy_ui/content/ContentItem.h"

#include "framework/economy_ui/content/WrappingInt.h"

namespace norvo {

int PayoutContentItem::GetExpectedValue() const {
    return WrappingInt::Multiply(WrappingInt::Add(minAmount, maxAmount), unitValue) / 2;
}

}  // namespace norvo
