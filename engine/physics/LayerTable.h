#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 numbered layers and their names. Layer 0 is "Default"; the game names the rest.
class LayerTable final {
public:
    static constexpr int Count = 32;

    LayerTable();

    // Returns false (and logs why) for a layer outside 0..31 or a name already used elsewhere.
    bool SetName(int layer, std::string_view name);
    std::string_view LayerToName(int layer) const;
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < Count; }
    static std::uint32_t Bit(int layer) { return IsValid(layer) ? (1u << layer) : 0u; }

private:
    std::array<std::string, Count> _names;
};

}  // namespace engine
