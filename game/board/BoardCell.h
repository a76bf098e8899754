#pragma once

#include "engine/json/JsonFields.h"

namespace quendle {

// A grid cell (column, row), or a cell offset in whole columns and rows.
struct BoardCell final {
    int x = 0;
    int y = 0;
    QUENDLE_JSON_FIELDS(BoardCell, x, y)

    friend constexpr BoardCell operator+(BoardCell a, BoardCell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr auto operator<=>(const BoardCell&, const BoardCell&) = default;
};

}  // namespace quendle
