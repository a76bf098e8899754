#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"
#include "engine/settings/SettingsRecord.h"

namespace quendle {

// The game backend's settings: addresses, the texts shared with the backend for the request and
// profile digests, the older save form's password and salt, and the support ticket's game id.
// They come from the asset "config/GameBackend", overridden member by member by the object
// "GameBackend" of the user's settings file. The level-upload admin key is never in either: it
// comes from the environment only. None of these values is ever written to a log.
struct GameBackendSettings final {
    static constexpr std::string_view SettingsName = "GameBackend";
    static constexpr const char* AdminKeyVariable = "QUENDLE_ADMIN_KEY";

    // An HTTPS origin; every operation's path is appended to it.
    std::string backendBaseAddress;
    std::string countryLookupAddress;
    // PEM bundle of trusted CAs for both; empty uses the system store.
    std::string caFile;
    std::string requestHashPrefix;
    std::string profileHashSalt;
    std::string savePassword;
    std::string saveSalt;
    std::string supportGameId;
    // From AdminKeyVariable; empty when unset.
    std::string adminKey;

    // The settings of this run (see engine::Settings).
    static const GameBackendSettings& Current();
    // Replaces the run's settings (tests bring their own).
    static void SetCurrent(GameBackendSettings settings);

    QUENDLE_JSON_FIELDS(GameBackendSettings, backendBaseAddress, countryLookupAddress, caFile,
                        requestHashPrefix, profileHashSalt, savePassword, saveSalt, supportGameId)
    static constexpr auto SettingsSecrets() {
        return std::array{engine::SettingsSecret<GameBackendSettings>{"adminKey", AdminKeyVariable,
                                                                      &GameBackendSettings::adminKey}};
    }
};

}  // namespace quendle
