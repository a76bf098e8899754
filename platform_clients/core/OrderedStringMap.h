#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform_clients {

// A string-to-string map that keeps its keys in insertion order, the order its pairs travel in.
class OrderedStringMap final {
public:
    using Pair = std::pair<std::string, std::string>;

    OrderedStringMap() = default;
    OrderedStringMap(std::initializer_list<Pair> pairs);

    // Replaces the value of a known key in place; a new key goes at the end.
    void Set(std::string key, std::string value);
    const std::string* Find(const std::string& key) const;
    std::size_t Size() const { return _pairs.size(); }
    bool Empty() const { return _pairs.empty(); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

    friend bool operator==(const OrderedStringMap&, const OrderedStringMap&) = default;

private:
    std::vector<Pair> _pairs;
};

}  // namespace platform_clients
