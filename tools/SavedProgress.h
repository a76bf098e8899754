#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/User.h"

namespace quendle::tools {

// A stored profile as the profile's save lines name it ("save=N level=L gold=G fullLifeTimestamp=F
// infiniteLifeTimestamp=I digest=D"): the number of the save, the values shown in findings, and the
// digest of the whole stored text, which is what two copies are compared by.
struct SavedProgress final {
    std::int64_t save = 0;
    int level = 0;
    int gold = 0;
    int fullLifeTimestamp = 0;
    int infiniteLifeTimestamp = 0;
    std::string digest;

    static SavedProgress Of(const User& user, std::int64_t save, std::string digest);
    // The progress a save line names; none for another line.
    static std::optional<SavedProgress> FromText(std::string_view text);
    std::string Text() const;

    friend bool operator==(const SavedProgress&, const SavedProgress&) = default;
};

}  // namespace quendle::tools
