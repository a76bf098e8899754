/*
 * Gives content item details their default validity, which passes, and an asset name built from
 * the owner.
 */
#include "framework/content/ContentItemDetail.h"

#include "framework/content/NorvoContentItem.h"

namespace norvo {

bool ContentItemDetail::IsValid(DetailErrorCode& code) const {
    code = DetailErrorCode::None;
    return true;
}

// Calls the virtual overload, so a subclass's rule decides, and drops the error code.
bool ContentItemDetail::IsValid() const {
    DetailErrorCode code = DetailErrorCode::None;
    return IsValid(code);
}

// Item 12 named Gold with an untagged AmountDetail gives "12-Gold_notag-AmountDetail".
void ContentItemDetail::Rename(const NorvoContentItem& owner) {
    _name = std::to_string(owner.ItemID()) + "-" + owner.ItemName() + "_" +
            (itemDetailTag.empty() ? std::string("notag") : itemDetailTag) + "-" + std::string(ClassName());
}

}  // namespace norvo
