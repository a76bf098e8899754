#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/NorvoConfigValue.h"

namespace norvo {

// One override set of the player-modelling experiment: key to value, in document order.
class OverrideSet final {
public:
    using Entry = std::pair<std::string, NorvoConfigValue>;

    // The members of a JSON object: a string gives its characters, a number its digits, true and
    // false "True" and "False", null "", an object or array its JSON text. Any other text (the
    // empty one too) is logged as an error and gives the empty set.
    static OverrideSet Parse(std::string_view json);

    const NorvoConfigValue* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace norvo
