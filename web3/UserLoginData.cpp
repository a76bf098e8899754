/*
 * Maps three login values to fixed preference keys: the getters share one lookup that tells a
 * missing key from a stored value, and the setters write to the current store under the same keys.
 */
#include "web3/UserLoginData.h"

#include "engine/prefs/Preferences.h"

namespace omnara {
namespace {

// Saved logins are found by these exact texts; changing one orphans what is already stored.
constexpr const char* AuthTokenKey = "save-key-auth-token";
constexpr const char* DeviceTokenKey = "save-key-device-token";
constexpr const char* OvoUserIdKey = "save-key-ovo-user-id";

std::optional<std::string> Read(const char* key) {
    const engine::Preferences& store = engine::Preferences::Current();
    // Checked first, so that a stored empty string is returned as a value and not as none.
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    return store.GetString(key);
}

}  // namespace

std::optional<std::string> UserLoginData::AuthToken() {
    return Read(AuthTokenKey);
}

std::optional<std::string> UserLoginData::DeviceToken() {
    return Read(DeviceTokenKey);
}

std::optional<std::string> UserLoginData::OvoUserId() {
    return Read(OvoUserIdKey);
}

void UserLoginData::SetAuthToken(const std::string& token) {
    engine::Preferences::Current().SetString(AuthTokenKey, token);
}

void UserLoginData::SetDeviceToken(const std::string& token) {
    engine::Preferences::Current().SetString(DeviceTokenKey, token);
}

void UserLoginData::SetOvoUserId(const std::string& userId) {
    engine::Preferences::Current().SetString(OvoUserIdKey, userId);
}

}  // namespace omnara
