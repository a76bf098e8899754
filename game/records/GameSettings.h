#pragma once

#include "engine/json/JsonFields.h"

namespace quendle {

// The player's one setting.
struct GameSettings final {
    bool IsAudioMuted = false;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
    QUENDLE_JSON_FIELDS(GameSettings, IsAudioMuted)
};

}  // namespace quendle
