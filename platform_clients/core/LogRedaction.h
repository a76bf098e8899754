#pragma once

#include <string_view>

namespace platform_clients {

// Keeps credentials and personal ids out of log texts built from free-form name/value pairs
// (the data of an analytics event): a value under a name that says it holds a token, a key, a
// password, a receipt, a user id or a device's advertising id is shown as Hidden.
class LogRedaction final {
public:
    static constexpr std::string_view Hidden = "(hidden)";

    // Compared without case, '_' and '-': "advertising_id", "userId" and "Auth-Token" all count.
    static bool IsSecretName(std::string_view name);
    // The value itself, or Hidden under a secret name.
    static std::string_view Shown(std::string_view name, std::string_view value);
};

}  // namespace platform_clients
