#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform_clients/core/OrderedStringMap.h"
#include "platform_clients/core/Presence.h"

namespace platform_clients {

// Builds a struct's text form: "Name(Field: value, Field: value)" with the fields that hold a
// value, in the order given. Maps and lists are not expanded. Credentials and personal ids are
// simply never passed in.
class TextForm final {
public:
    explicit TextForm(std::string_view structName);

    TextForm& Field(std::string_view name, const Presence<std::string>& value);
    TextForm& Field(std::string_view name, const Presence<std::int32_t>& value);
    TextForm& Field(std::string_view name, const Presence<std::int64_t>& value);
    TextForm& Field(std::string_view name, const Presence<bool>& value);
    TextForm& Field(std::string_view name, const Presence<OrderedStringMap>& value);
    // For values read by generated code: present or not, with the text of the value.
    TextForm& Raw(std::string_view name, bool present, std::string_view text);
    std::string Text() const;

private:
    std::string _text;
    bool _first = true;
};

std::string BoolText(bool value);
// How a map or list stands in a text form: its element count, never its contents.
std::string CollectionText(std::size_t count);

}  // namespace platform_clients
