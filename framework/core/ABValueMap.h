#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace norvo {

// A declared default value, boxed with its type.
using ABValue = std::variant<bool, float, int, std::int64_t, std::string>;

// The value as invariant text: "True" or "False", the number's text, the text itself.
std::string ABValueText(const ABValue& value);

// Key to boxed value in the order the keys were first set; setting a key again replaces its value
// in place.
class ABValueMap final {
public:
    using Entry = std::pair<std::string, ABValue>;

    void Set(std::string key, ABValue value) {
        if (Entry* entry = FindEntry(key)) {
            entry->second = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }
    const ABValue* Find(std::string_view key) const {
        const auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it != _entries.end() ? &it->second : nullptr;
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }

private:
    Entry* FindEntry(std::string_view key) {
        const auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it != _entries.end() ? &*it : nullptr;
    }

    std::vector<Entry> _entries;
};

}  // namespace norvo
