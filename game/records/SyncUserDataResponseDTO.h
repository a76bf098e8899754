#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// The reply to the profile upload.
struct SyncUserDataResponseDTO final : BaseResponseDTO {
    std::string country;

    friend bool operator==(const SyncUserDataResponseDTO&, const SyncUserDataResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SyncUserDataResponseDTO, BaseResponseDTO, country)
};

}  // namespace quendle
