/*
 * Builds and copies content items and answers which tags and details they carry. Copies share one
 * tag list but own separate details, so a tag edit through one shows in the other while a detail
 * edit does not. Exact-class lookups, here and in the header's templates, go through Matches.
 */
#include "framework/content/NorvoContentItem.h"

#include <algorithm>

#include "framework/content/ContentItemUtility.h"

namespace norvo {

// Allocates the list up front because ItemTags() dereferences the pointer directly.
NorvoContentItem::NorvoContentItem() : itemTags(std::make_shared<std::vector<std::string>>()) {}

NorvoContentItem::NorvoContentItem(const NorvoContentItem& source)
    : itemName(source.itemName), itemID(source.itemID), itemTags(source.itemTags) {
    itemDetails.reserve(source.itemDetails.size());
    for (const auto& detail : source.itemDetails) {
        itemDetails.push_back(ContentItemUtility::Clone(*detail));
    }
}

bool NorvoContentItem::HasTags(const std::vector<std::string_view>& tags) const {
    for (std::string_view tag : tags) {
        if (std::find(itemTags->begin(), itemTags->end(), tag) == itemTags->end()) {
            return false;
        }
    }
    return !tags.empty();
}

bool NorvoContentItem::HasDetails(const std::vector<std::type_index>& types) const {
    for (const std::type_index type : types) {
        const bool found = std::any_of(itemDetails.begin(), itemDetails.end(),
                                       [type](const auto& detail) { return Matches(*detail, type, ""); });
        if (!found) {
            return false;
        }
    }
    return true;
}

std::string NorvoContentItem::ToString() const {
    std::string text = "(";
    text += std::to_string(itemID);
    text += ") ";
    text += itemName;
    return text;
}

bool NorvoContentItem::Matches(const ContentItemDetail& detail, std::type_index type, std::string_view tag) {
    // typeid on a reference to a polymorphic object gives its run-time class; an empty tag accepts
    // whatever tag the detail has.
    return std::type_index(typeid(detail)) == type && (tag.empty() || detail.itemDetailTag == tag);
}

}  // namespace norvo
