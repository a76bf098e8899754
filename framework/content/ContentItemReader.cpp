/*
 * Builds content items from authored JSON in two stages and collects a line of text for whatever
 * it has to skip. An entry is first read into an ItemAsset whose details stay raw JSON; ReadDetail
 * then finds each detail's class by name in a constant table and has that entry build and fill the
 * object. Error text passes upwards through a string parameter, and each level puts its own
 * position in front. A bad detail costs only itself, a bad entry costs the whole item, and a value
 * that is no array yields no items.
 */
#include "framework/content/ContentItemReader.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonReadState.h"
#include "engine/settings/SettingsShape.h"
#include "framework/content/ContentItemDetails.h"

namespace norvo {
namespace {

// An item as authored, before its details are made.
struct ItemAsset {
    // These defaults show up in the result when the members are absent: {"itemID": 4} becomes an
    // item that prints as "(4) Test".
    std::string itemName = "Test";
    int itemID = -1;
    std::vector<std::string> itemTags;
    // Stays raw because the C++ type of a detail is known only once its "class" has been read.
    // Starting as an empty array lets an item without details pass the is_array check in FromJson.
    engine::JsonValue itemDetails = engine::JsonValue::array();

    QUENDLE_JSON_FIELDS(ItemAsset, itemName, itemID, itemTags, itemDetails)
};

// Reads the value's members over a fresh record of T; false with the reason when they do not fit.
template <class T>
bool ReadOver(const engine::JsonValue& value, T& record, std::string& error) {
    // Runs before the read so that a misspelled member is reported instead of leaving its field
    // silently at the default.
    if (std::string unknown; engine::SettingsShape<T>::FindUnknown(value, unknown)) {
        // Drops the first character of the reported path, so that the message starts with the
        // member's name, as in "colour: unknown member".
        error = unknown.substr(1) + ": unknown member";
        return false;
    }
    engine::JsonReadState state(engine::JsonReadMode::Overwrite);
    // After a failure the record is not to be used; both callers discard it.
    if (!engine::JsonCodec<T>::Read(value, record, state)) {
        error = state.Error();
        return false;
    }
    return true;
}

template <class T>
std::unique_ptr<ContentItemDetail> MakeDetail(const engine::JsonValue& fields, std::string& error) {
    auto detail = std::make_unique<T>();
    if (!ReadOver(fields, *detail, error)) {
        return nullptr;
    }
    return detail;
}

// Ties a class name to the function that builds it. A plain function pointer is enough, as
// MakeDetail<T> captures nothing, and it lets the table be constexpr.
struct DetailClass {
    std::string_view name;
    std::unique_ptr<ContentItemDetail> (*make)(const engine::JsonValue& fields, std::string& error);
};

template <class T>
constexpr DetailClass Of() {
    return {T::DetailClassName, &MakeDetail<T>};
}

// A new detail class must be added here too, or its authored details are skipped as "unknown
// detail class". Names must be distinct, because FindClass returns the first match.
constexpr std::array DetailClasses{
    Of<AmountDetail>(),  Of<AvailabilityDetail>(), Of<DefaultItemDetail>(), Of<IconDetail>(),
    Of<PackageDetail>(), Of<PrefabDetail>(),       Of<PriceDetail>(),       Of<RewardDetail>(),
    Of<RibbonDetail>(),  Of<ShopCategoryDetail>(), Of<UIInfoDetail>(),      Of<UIPanelDetail>(),
    Of<UIPopupDetail>(), Of<UnlockDetail>(),
};

const DetailClass* FindClass(std::string_view name) {
    for (const DetailClass& detailClass : DetailClasses) {
        if (detailClass.name == name) {
            return &detailClass;
        }
    }
    return nullptr;
}

// Returns null with the error set on every failing path, which FromJson relies on for its message.
// The item must already have its id and name, since an unnamed detail is named after it.
std::unique_ptr<ContentItemDetail> ReadDetail(const engine::JsonValue& value, const NorvoContentItem& item,
                                              std::string& error) {
    if (!value.is_object()) {
        error = std::string("expected an object, found ") + value.type_name();
        return nullptr;
    }
    const auto className = value.find("class");
    if (className == value.end() || !className->is_string()) {
        error = "names no detail class in \"class\"";
        return nullptr;
    }
    const DetailClass* detailClass = FindClass(className->get<std::string>());
    if (detailClass == nullptr) {
        error = "unknown detail class \"" + className->get<std::string>() + "\"";
        return nullptr;
    }
    // Works on a copy because "class" and "name" are no fields of the detail, and ReadOver would
    // reject them as unknown members. Erasing them from the copy also keeps the className and name
    // iterators into value usable.
    engine::JsonValue fields = value;
    fields.erase("class");
    const auto name = value.find("name");
    if (name != value.end() && !name->is_string()) {
        error = "name: expected a text";
        return nullptr;
    }
    fields.erase("name");
    std::unique_ptr<ContentItemDetail> detail = detailClass->make(fields, error);
    if (detail == nullptr) {
        error = std::string(detailClass->name) + ": " + error;
        return nullptr;
    }
    if (name != value.end()) {
        detail->SetName(name->get<std::string>());
    } else {
        // Comes after the fields are read. For Gold's untagged AmountDetail the result is
        // "1-Gold_notag-AmountDetail".
        detail->Rename(item);
    }
    return detail;
}

}  // namespace

ContentItemReader::Read ContentItemReader::FromJson(const engine::JsonValue& items,
                                                    const std::string& where) {
    Read read;
    if (!items.is_array()) {
        read.errors.push_back(where + ": expected a list of content items, found " + items.type_name());
        return read;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        ItemAsset asset;
        std::string error;
        if (!items[i].is_object()) {
            read.errors.push_back(at + ": expected an object, found " + items[i].type_name() +
                                  "; the item is skipped");
            continue;
        }
        // An empty error after this test means that the read succeeded and only the type of
        // itemDetails was wrong; the message below tells the two cases apart that way.
        if (!ReadOver(items[i], asset, error) || !asset.itemDetails.is_array()) {
            read.errors.push_back(at + ": " + (error.empty() ? "itemDetails: expected a list" : error) +
                                  "; the item is skipped");
            continue;
        }
        auto item = std::make_shared<NorvoContentItem>();
        // Name and id are set before the details are read, because both Rename and the error lines
        // use them.
        item->SetItemName(std::move(asset.itemName));
        item->SetItemID(asset.itemID);
        item->ItemTags() = std::move(asset.itemTags);
        for (std::size_t j = 0; j < asset.itemDetails.size(); ++j) {
            if (auto detail = ReadDetail(asset.itemDetails[j], *item, error)) {
                item->ItemDetails().push_back(std::move(detail));
            } else {
                // The index is the position in the authored list, which differs from the one in
                // ItemDetails() once an earlier detail was skipped.
                read.errors.push_back(at + " " + item->ToString() + ": itemDetails[" + std::to_string(j) +
                                      "]: " + error + "; the detail is skipped");
            }
        }
        // The item is kept even if none of its details could be read.
        read.items.push_back(std::move(item));
    }
    return read;
}

}  // namespace norvo
