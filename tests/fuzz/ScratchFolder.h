#pragma once

#include <filesystem>
#include <string_view>

#include "engine/testing/TempFolder.h"

namespace fuzz {

// A data folder of the fuzz process's own, in memory where the machine has /dev/shm (the stores
// write synchronously, and a disk would set the pace). Removed when the process ends normally.
class ScratchFolder final {
public:
    explicit ScratchFolder(std::string_view name);

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    engine::TempFolder _folder;
};

}  // namespace fuzz
