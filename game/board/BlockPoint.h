#pragma once

#include "engine/json/JsonFields.h"
#include "engine/math/Vector2.h"

namespace quendle {

// A point or size in board units, as template data writes it.
struct BlockPoint final {
    float x = 0.0f;
    float y = 0.0f;
    QUENDLE_JSON_FIELDS(BlockPoint, x, y)

    engine::Vector2 ToVector() const { return {x, y}; }
};

}  // namespace quendle
