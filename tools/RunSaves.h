#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "tools/SavedProgress.h"

namespace quendle::tools {

// What one run of the game logged about its profile saves: the last save it finished and the
// saves it began after that one without finishing them. The profile's writer thread takes the
// latest save it was handed, so the kill may have landed inside any of them; those it passed over
// for a later one are never written.
struct RunSaves final {
    std::optional<SavedProgress> lastSaved;
    std::vector<SavedProgress> unfinished;

    bool Unfinished(const SavedProgress& progress) const;

    static RunSaves Read(const std::filesystem::path& log);
};

}  // namespace quendle::tools
