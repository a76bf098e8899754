/*
 * Turns a key's name into its KeyCode, with None for a name it doesn't know. Capital letters and
 * the Alpha digits are computed from the enum's order, and other names go through a linear search
 * of the table.
 */
#include "engine/ui/KeyCode.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The count must match the entries: a larger one would leave pairs with empty names, which an
// empty lookup would then match.
constexpr std::array<std::pair<std::string_view, KeyCode>, 26> kNamedKeys = {{
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},
    {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},
    {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},
}};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Relies on A to Z being consecutive in the enum: "C" gives A + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    }
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == name) {
            return key;
        }
    }
    return KeyCode::None;
}

}  // namespace engine
