#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quendle {

// The credential of the game account a social login switched the profile to: its user id and the
// password the backend gave with it. It is kept as the device's own credential is, in a file of
// the data folder written whole and owner-only, so that later starts sign in to that account;
// the stored profile keeps the password member empty.
struct LinkedAccountCredential final {
    static constexpr const char* FileName = "linked_account";
    // The largest file taken; a stored credential is far smaller.
    static constexpr std::size_t MaxFileBytes = 4096;

    std::string userId;
    std::string password;

    // A credential from the file's text: a JSON object with both members as non-empty texts.
    static std::optional<LinkedAccountCredential> Parse(std::string_view text);
    std::string ToText() const;
    // The stored credential; none when the file is absent, too large or not a credential.
    static std::optional<LinkedAccountCredential> Read();
    // False when the file could not be written.
    bool Write() const;
};

}  // namespace quendle
