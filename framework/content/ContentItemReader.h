#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/content/NorvoContentItem.h"

namespace norvo {

// Authored content items from JSON: an array of objects with "itemName", "itemID", "itemTags"
// and "itemDetails", each detail an object naming its class in "class" beside its fields (and,
// optionally, its asset "name"; without one it is named for its item). What cannot be read is
// reported, one line each, naming where it stands, and skipped: a detail of an unknown class or
// with unreadable fields, an item that is not an object.
class ContentItemReader final {
public:
    struct Read {
        std::vector<std::shared_ptr<NorvoContentItem>> items;
        std::vector<std::string> errors;
    };

    // `where` names the array in its source ("config/GameModSettings.json: contentItems").
    static Read FromJson(const engine::JsonValue& items, const std::string& where);
};

}  // namespace norvo
