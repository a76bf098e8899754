#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"
#include "game/records/DestroyBricksQuestDTO.h"
#include "game/records/OptionalRecordJson.h"
#include "game/records/PowerUpDTO.h"
#include "game/records/ReachLevelQuestDTO.h"

namespace quendle {

// The progress snapshot of the profile upload; absent quests go out in their parameterless form.
struct SyncUserDataRequestDTO final : BaseRequestDTO {
    std::string nickname;
    std::string countryCode;
    int level = 0;
    int highScore = 0;
    int gold = 0;
    int laserRushTier = 0;
    int fullLifeTimestamp = 0;
    int infiniteLifeTimestamp = 0;
    std::string trackerType;
    std::optional<ReachLevelQuestDTO> reachLevelQuest;
    std::optional<DestroyBricksQuestDTO> destroyBricksQuest;
    std::vector<PowerUpDTO> powerUps;

    friend bool operator==(const SyncUserDataRequestDTO&, const SyncUserDataRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SyncUserDataRequestDTO, BaseRequestDTO, nickname, countryCode, level,
                                  highScore, gold, laserRushTier, fullLifeTimestamp, infiniteLifeTimestamp,
                                  trackerType, reachLevelQuest, destroyBricksQuest, powerUps)
};

}  // namespace quendle
