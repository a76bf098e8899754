#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace norvo {

// The lazy id table of a record's entry list, not stored: built from the list on first use (the
// first entry of an id wins), then grown by the entries it appends. It keeps positions, so a list
// that other code shrank or reordered is noticed and the table built again.
template <class Entry, int Entry::*Id>
class EntryLookup {
public:
    // The entry with that id; one made by `make` (id) is appended to the list when the table
    // has none.
    template <class Make>
    Entry& Find(std::vector<Entry>& list, int id, Make make) {
        if (!_built) {
            Build(list);
        }
        if (Entry* entry = At(list, id)) {
            return *entry;
        }
        if (_index.contains(id)) {
            Build(list);
            if (Entry* entry = At(list, id)) {
                return *entry;
            }
        }
        list.push_back(make(id));
        _index[id] = list.size() - 1;
        return list.back();
    }

private:
    Entry* At(std::vector<Entry>& list, int id) {
        const auto it = _index.find(id);
        if (it == _index.end() || it->second >= list.size() || list[it->second].*Id != id) {
            return nullptr;
        }
        return &list[it->second];
    }
    void Build(const std::vector<Entry>& list) {
        _index.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            _index.emplace(list[i].*Id, i);
        }
        _built = true;
    }

    std::unordered_map<int, std::size_t> _index;
    bool _built = false;
};

}  // namespace norvo
