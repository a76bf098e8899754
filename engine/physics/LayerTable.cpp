/*
 * Maps layer numbers to names and back, keeping each non-empty name on a single layer so that a
 * lookup has one answer. Masks are built from those lookups.
 */
#include "engine/physics/LayerTable.h"

#include "engine/log/Log.h"

namespace engine {

LayerTable::LayerTable() {
    _names[0] = "Default";
}

bool LayerTable::SetName(int layer, std::string_view name) {
    if (!IsValid(layer)) {
        Log::Error("Physics layer " + std::to_string(layer) + " is outside 0..31; name '" +
                   std::string(name) + "' not set");
        return false;
    }
    const int existing = NameToLayer(name);
    // An empty name may repeat, which lets a layer's name be cleared, and setting a layer's own
    // name again succeeds.
    if (!name.empty() && existing >= 0 && existing != layer) {
        Log::Error("Physics layer name '" + std::string(name) + "' is already layer " +
                   std::to_string(existing));
        return false;
    }
    _names[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

std::string_view LayerTable::LayerToName(int layer) const {
    // The view points into the table, so renaming the layer invalidates it.
    return IsValid(layer) ? std::string_view(_names[static_cast<std::size_t>(layer)]) : std::string_view();
}

int LayerTable::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < Count; ++layer) {
        if (_names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, for which Bit returns 0; names on layers 1 and 3 give 2 | 8 =
        // 10.
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

}  // namespace engine
