#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// One designer level as uploaded: its number and its record text.
struct LevelEditorSaveDTO final {
    int level = 0;
    std::string levelData;

    friend bool operator==(const LevelEditorSaveDTO&, const LevelEditorSaveDTO&) = default;
    QUENDLE_JSON_FIELDS(LevelEditorSaveDTO, level, levelData)
};

}  // namespace quendle
