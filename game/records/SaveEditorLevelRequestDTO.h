/*
 * Bundles designer levels into one upload under a username. It builds on AdminRequestBaseDTO
 * rather than the players' request base, and each data entry pairs a level number with its text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/AdminRequestBaseDTO.h"
#include "game/records/LevelEditorSaveDTO.h"

namespace quendle {

// The designer's bulk upload.
struct SaveEditorLevelRequestDTO final : AdminRequestBaseDTO {
    std::string username;
    std::vector<LevelEditorSaveDTO> data;

    friend bool operator==(const SaveEditorLevelRequestDTO&, const SaveEditorLevelRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SaveEditorLevelRequestDTO, AdminRequestBaseDTO, username, data)
};

}  // namespace quendle
