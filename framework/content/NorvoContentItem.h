#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/content/ContentItemDetail.h"

namespace norvo {

// The framework's one record for what a game sells, grants or shows: an id, a name, kind tags and
// typed details. Items are authored and held by their settings list; at run time they are read,
// never changed, and readers keep them through ContentItemRef.
class NorvoContentItem {
public:
    NorvoContentItem();
    // The same name and id; the tag list is the source's list itself (shared), the details are
    // clones of the source's, in order, with the same names.
    NorvoContentItem(const NorvoContentItem& source);
    NorvoContentItem(NorvoContentItem&&) = default;
    NorvoContentItem& operator=(const NorvoContentItem&) = delete;
    NorvoContentItem& operator=(NorvoContentItem&&) = default;
    ~NorvoContentItem() = default;

    const std::string& ItemName() const { return itemName; }
    void SetItemName(std::string name) { itemName = std::move(name); }
    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    std::vector<std::string>& ItemTags() { return *itemTags; }
    const std::vector<std::string>& ItemTags() const { return *itemTags; }
    std::vector<std::unique_ptr<ContentItemDetail>>& ItemDetails() { return itemDetails; }
    const std::vector<std::unique_ptr<ContentItemDetail>>& ItemDetails() const { return itemDetails; }

    // True when every given tag is in the list (ordinal); an empty array answers false.
    bool HasTags(const std::vector<std::string_view>& tags) const;

    // The first detail whose run-time class is exactly T (a class derived from T does not match)
    // and, for a non-empty tag, whose tag equals it; null when none.
    template <class T>
    const T* GetDetail(std::string_view itemDetailTag = "") const {
        for (const auto& detail : itemDetails) {
            if (Matches(*detail, typeid(T), itemDetailTag)) {
                return static_cast<const T*>(detail.get());
            }
        }
        return nullptr;
    }

    // Every detail GetDetail would accept, in list order.
    template <class T>
    std::vector<const T*> GetDetails(std::string_view itemDetailTag = "") const {
        std::vector<const T*> found;
        for (const auto& detail : itemDetails) {
            if (Matches(*detail, typeid(T), itemDetailTag)) {
                found.push_back(static_cast<const T*>(detail.get()));
            }
        }
        return found;
    }

    // True when a detail is a T or of a class derived from T.
    template <class T>
    bool HasDetail() const {
        for (const auto& detail : itemDetails) {
            if (dynamic_cast<const T*>(detail.get()) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // True when each class has a detail of exactly that class; an empty array answers true.
    bool HasDetails(const std::vector<std::type_index>& types) const;

    // "(7) Gold"
    std::string ToString() const;

private:
    static bool Matches(const ContentItemDetail& detail, std::type_index type, std::string_view tag);

    std::string itemName = "Test";
    int itemID = -1;
    std::shared_ptr<std::vector<std::string>> itemTags;
    std::vector<std::unique_ptr<ContentItemDetail>> itemDetails;
};

// How readers hold items: the settings list owns them, and an item replaced in the list lives on
// for whoever still holds it.
using ContentItemRef = std::shared_ptr<const NorvoContentItem>;
using ContentItemList = std::vector<ContentItemRef>;

}  // namespace norvo
