#pragma once

#include <string_view>

namespace engine {

// The one list of names whose values stay out of logs and call records: a value under a name
// that says it holds a token, a key, a password, a secret, a receipt, a user id, a device's
// advertising id or a social account's id is shown as Hidden.
class LogRedaction final {
public:
    static constexpr std::string_view Hidden = "(hidden)";

    // Compared without case, '_' and '-': "advertising_id", "userId" and "Auth-Token" all count.
    static bool IsSecretName(std::string_view name);
    // The value itself, or Hidden under a secret name.
    static std::string_view Shown(std::string_view name, std::string_view value);
};

}  // namespace engine
