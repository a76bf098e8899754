#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/User.h"

namespace quendle::tools {

// The part of the profile a crash must never lose, with the number of the save that holds it, as
// the profile's save lines name it ("save=N level=L gold=G fullLifeTimestamp=F
// infiniteLifeTimestamp=I").
struct SavedProgress final {
    std::int64_t save = 0;
    int level = 0;
    int gold = 0;
    int fullLifeTimestamp = 0;
    int infiniteLifeTimestamp = 0;

    static SavedProgress Of(const User& user, std::int64_t save);
    // The progress a save line names; none for another line.
    static std::optional<SavedProgress> FromText(std::string_view text);
    std::string Text() const;

    friend bool operator==(const SavedProgress&, const SavedProgress&) = default;
};

}  // namespace quendle::tools
