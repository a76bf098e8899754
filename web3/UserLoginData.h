#pragma once

#include <optional>
#include <string>

namespace omnara {

// The SDK's login record: what the web3 platform last handed out, as plain preference values
// under "save-key-auth-token", "save-key-device-token" and "save-key-ovo-user-id". They identify
// the player and the session, so they are never logged. Main thread.
class UserLoginData final {
public:
    // None for a key never written.
    static std::optional<std::string> AuthToken();
    static std::optional<std::string> DeviceToken();
    static std::optional<std::string> OvoUserId();
    static void SetAuthToken(const std::string& token);
    static void SetDeviceToken(const std::string& token);
    static void SetOvoUserId(const std::string& userId);
};

}  // namespace omnara
