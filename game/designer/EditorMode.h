/*
 * Decides whether a tile press edits the grid or the selection.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class EditorMode : std::uint8_t { CreateMode = 0, EditMode = 1 };

}  // namespace quendle
