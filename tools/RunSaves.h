#pragma once

#include <filesystem>
#include <optional>

#include "tools/SavedProgress.h"

namespace quendle::tools {

// What one run of the game logged about its profile saves: the last save it finished and a save
// it began without finishing (the kill landed inside it).
struct RunSaves final {
    std::optional<SavedProgress> lastSaved;
    std::optional<SavedProgress> unfinished;

    static RunSaves Read(const std::filesystem::path& log);
};

}  // namespace quendle::tools
