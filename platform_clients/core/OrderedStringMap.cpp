#include "platform_clients/core/OrderedStringMap.h"

#include <algorithm>

namespace platform_clients {

OrderedStringMap::OrderedStringMap(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) {
        Set(pair.first, pair.second);
    }
}

void OrderedStringMap::Set(std::string key, std::string value) {
    auto found = std::find_if(_pairs.begin(), _pairs.end(), [&key](const Pair& p) { return p.first == key; });
    if (found != _pairs.end()) {
        found->second = std::move(value);
        return;
    }
    _pairs.emplace_back(std::move(key), std::move(value));
}

const std::string* OrderedStringMap::Find(const std::string& key) const {
    auto found = std::find_if(_pairs.begin(), _pairs.end(), [&key](const Pair& p) { return p.first == key; });
    return found == _pairs.end() ? nullptr : &found->second;
}

}  // namespace platform_clients
