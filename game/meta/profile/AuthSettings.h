#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// Where the anonymous sign-in goes: the authentication service's address and the CA bundle its
// certificate is checked against (empty: the system's). A settings record: the asset
// "config/Auth", overridden member by member by the object "Auth" of the user's settings file.
struct AuthSettings final {
    static constexpr std::string_view SettingsName = "Auth";

    std::string authAddress;
    std::string caFile;

    // The settings of this run (see engine::Settings).
    static const AuthSettings& Current();

    QUENDLE_JSON_FIELDS(AuthSettings, authAddress, caFile)
};

}  // namespace quendle
