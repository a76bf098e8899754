#include "game/meta/profile/HashStringHelper.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/crypto/Sha256.h"
#include "engine/random/SystemRandom.h"
#include "game/meta/profile/GameBackendSettings.h"

namespace quendle {

std::string HashStringHelper::GetSalt() {
    return std::to_string(engine::SystemRandom::Shared().Next(0, std::numeric_limits<int>::max()));
}

std::string HashStringHelper::GetSha256Hash(std::string_view input, std::string_view salt) {
    std::string text = GameBackendSettings::Current().requestHashPrefix;
    text.append(salt);
    text.append(input);
    return engine::Sha256::HashHex(text);
}

bool HashStringHelper::VerifySha256Hash(std::string_view input, std::string_view salt,
                                        std::string_view expected) {
    const std::string actual = GetSha256Hash(input, salt);
    return std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace quendle
