#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/board/BlockColliderData.h"
#include "game/board/BlockPoint.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardCell.h"
#include "game/records/MoveAxis.h"

namespace quendle {

// The template of one block kind, as content data (assets/blocks/BlockTemplates.json): the
// cells it covers, its collider, tag and physics layer, and the settings of its behaviour.
struct BlockTemplate final {
    BlockType type = BlockType::Empty;
    std::string name;
    std::string category;
    // Extra columns and rows covered right of and above the anchor cell.
    BoardCell settleTilesOffset;
    int layer = 0;
    std::string tag;
    BlockColliderData collider;
    // 0 still; -1 turns left (+0.5 degree per physics step), +1 right.
    int rotateDirection = 0;
    int moveAxis = 0;
    // The ends of a moving brick's track, relative to its anchor.
    BlockPoint moveFrom;
    BlockPoint moveTo;
    // Which beams a laser block fires, and the beams' angles in degrees.
    bool horizontal = false;
    bool vertical = false;
    float horizontalBeamAngle = 0.0f;
    float verticalBeamAngle = 90.0f;
    QUENDLE_JSON_FIELDS(BlockTemplate, type, name, category, settleTilesOffset, layer, tag, collider,
                        rotateDirection, moveAxis, moveFrom, moveTo, horizontal, vertical,
                        horizontalBeamAngle, verticalBeamAngle)

    MoveAxis GetMoveAxis() const { return static_cast<MoveAxis>(moveAxis); }
    BlockCategory Category() const { return BlockTypes::CategoryOf(type); }
    bool IsBrick() const { return BlockTypes::IsBrick(type); }
};

}  // namespace quendle
