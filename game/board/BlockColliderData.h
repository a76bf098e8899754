#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/board/BlockPoint.h"

namespace quendle {

// A block's collider in its body's frame: "Box" (size), "Circle" (radius), "Polygon" (convex
// points) or "None", shifted by the offset; a trigger is an area balls pass through.
struct BlockColliderData final {
    std::string shape;
    BlockPoint size;
    float radius = 0.0f;
    BlockPoint offset;
    std::vector<BlockPoint> points;
    bool trigger = false;
    QUENDLE_JSON_FIELDS(BlockColliderData, shape, size, radius, offset, points, trigger)
};

}  // namespace quendle
