#pragma once

#include <cstdint>
#include <string>

namespace platform_clients {

// The name of an enumeration value from a generated value-to-name table; a number without a
// name stays a number.
template <class Names>
std::string EnumName(const Names& names, std::int32_t value) {
    const auto found = names.find(value);
    return found == names.end() ? std::to_string(value) : std::string(found->second);
}

}  // namespace platform_clients
