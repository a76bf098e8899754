/*
 * Makes request salts and the keyed digest that signs requests and checks replies. The prefix is
 * read from the current settings at each call, so signing and checking agree only while the same
 * settings are in place.
 */
#include "game/meta/profile/HashStringHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "game/meta/profile/GameBackendSettings.h"

namespace quendle {

std::string HashStringHelper::GetSalt() {
    // 31 random bits, drawn again on the one value above the range, so every salt is equally likely.
    constexpr std::uint32_t largest = std::numeric_limits<int>::max() - 1;
    std::array<std::uint8_t, 4> bytes{};
    std::uint32_t salt = 0;
    do {
        // Without secure bytes the salt still comes, from the ordinary generator, so a request is
        // never held up by this.
        if (!engine::SecureRandom::Fill(bytes)) {
            engine::Log::Error(
                "HashStringHelper: no secure random bytes; the request salt is drawn by the "
                "system generator");
            return std::to_string(engine::SystemRandom::Shared().Next(0, std::numeric_limits<int>::max()));
        }
        // The mask clears the top bit: four bytes of 0xFF give 2147483647, the one value that is
        // drawn again.
        salt = (std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                std::uint32_t{bytes[3]} << 24) &
               0x7fffffffu;
    } while (salt > largest);
    return std::to_string(salt);
}

std::string HashStringHelper::GetSha256Hash(std::string_view input, std::string_view salt) {
    // A copy, so appending leaves the settings untouched. Prefix "P", salt "12" and input "{}"
    // hash the text "P12{}".
    std::string text = GameBackendSettings::Current().requestHashPrefix;
    text.append(salt);
    text.append(input);
    return engine::Sha256::HashHex(text);
}

bool HashStringHelper::VerifySha256Hash(std::string_view input, std::string_view salt,
                                        std::string_view expected) {
    const std::string actual = GetSha256Hash(input, salt);
    // Given both ends, std::equal returns false for texts of different length and never reads past
    // the shorter one.
    return std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace quendle
