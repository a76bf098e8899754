/*
 * Works out a payout's average worth: amounts 1 to 4 at unit value 3 give 15 / 2 = 7.
 */
#include "framework/content/ContentItem.h"

#include "framework/content/WrappingInt.h"

namespace norvo {

int PayoutContentItem::GetExpectedValue() const {
    return WrappingInt::Multiply(WrappingInt::Add(minAmount, maxAmount), unitValue) / 2;
}

}  // namespace norvo
