#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/files/Files.h"

namespace engine {

// For tests: a fresh, empty data folder of this process alone, named after `name`, in use for
// the lifetime of the scope and removed with it.
class ScratchDataFolder final {
public:
    explicit ScratchDataFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() /
                ("quendle-" + name + "-" + std::to_string(::getpid()))) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        Files::SetDataFolder(_path);
    }
    ~ScratchDataFolder() {
        Files::SetDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
