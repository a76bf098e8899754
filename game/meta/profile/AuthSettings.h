#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// Where the anonymous sign-in goes: the authentication service's address and the CA bundle its
// certificate is checked against (empty: the system's). From the asset "config/Auth", overridden
// member by member by the object "Auth" of the user's settings file.
struct AuthSettings final {
    static constexpr std::string_view ResourceName = "config/Auth";
    static constexpr std::string_view OverrideMember = "Auth";

    std::string authAddress;
    std::string caFile;

    // The asset, then the override; unreadable parts are logged (without values) and skipped.
    static AuthSettings Read();

    QUENDLE_JSON_FIELDS(AuthSettings, authAddress, caFile)
};

}  // namespace quendle
