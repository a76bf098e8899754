#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The push service's app id and the sender id of the phone's push channel. A settings record:
// the asset "config/Push", overridden member by member by the object "Push" of the settings file.
struct PushSettings final {
    static constexpr std::string_view SettingsName = "Push";

    std::string appId;
    std::string senderId;

    QUENDLE_JSON_FIELDS(PushSettings, appId, senderId)
};

}  // namespace quendle
