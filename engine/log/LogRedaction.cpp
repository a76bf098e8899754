#include "engine/log/LogRedaction.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Parts of a folded name that mark its value as a secret or an id of the player, the device or
// an account.
constexpr std::array<std::string_view, 12> SecretParts = {
    "token",    "password",      "secret", "receipt", "jwt",  "userid",
    "useradid", "advertisingid", "idfa",   "idfv",    "gaid", "fbid",
};

std::string Folded(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (const char c : name) {
        if (c != '_' && c != '-') {
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return folded;
}

}  // namespace

bool LogRedaction::IsSecretName(std::string_view name) {
    const std::string folded = Folded(name);
    // "key", "api_key", "SessionKey"; "keywords" (an ad request's targeting text) is no key.
    if (folded.ends_with("key")) {
        return true;
    }
    for (const std::string_view part : SecretParts) {
        if (folded.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string_view LogRedaction::Shown(std::string_view name, std::string_view value) {
    return IsSecretName(name) ? Hidden : value;
}

}  // namespace engine
