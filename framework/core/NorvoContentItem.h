#pragma once

#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace norvo {

// One kind of data a content item carries.
class ContentItemDetail {
public:
    virtual ~ContentItemDetail() = default;
};

struct ShopCategoryDetail final : ContentItemDetail {
    int categoryId = 0;
};

// An item of the game-mod module's content database (currencies, inventory items, offers).
class NorvoContentItem {
public:
    virtual ~NorvoContentItem() = default;

    // The item's detail of exactly that kind and tag, or null.
    template <class TDetail>
    const TDetail* GetDetail(std::string_view tag = "") const {
        return dynamic_cast<const TDetail*>(FindDetail(typeid(TDetail), tag));
    }

protected:
    virtual const ContentItemDetail* FindDetail(std::type_index kind, std::string_view tag) const = 0;
};

}  // namespace norvo
