#pragma once

#include <string>
#include <string_view>

namespace quendle {

// The digest shared by the backend client and the profile's integrity hash: SHA-256 over the
// request-hash prefix (a setting), a salt and a text, as lower-case hex. Salts come from the
// secure random source: no other draw of the run tells the next salt, and drawing them never
// shifts the game's seeded draws.
class HashStringHelper final {
public:
    // A fresh request salt: a uniform integer from 0 to 2147483646 as plain decimal digits.
    static std::string GetSalt();
    static std::string GetSha256Hash(std::string_view input, std::string_view salt);
    // Compared without case: an upper-case hex digest is accepted.
    static bool VerifySha256Hash(std::string_view input, std::string_view salt, std::string_view expected);
};

}  // namespace quendle
