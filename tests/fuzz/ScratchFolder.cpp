#include "tests/fuzz/ScratchFolder.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace fuzz {

ScratchFolder::ScratchFolder(std::string_view name) {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) {
        base = std::filesystem::temp_directory_path();
    }
    _path = base / ("quendle-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_path, error);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace fuzz
