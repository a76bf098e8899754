#include "engine/testing/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace engine {

TempFolder::TempFolder(std::string_view purpose) {
    static std::atomic<int> next{0};
    _path =
        std::filesystem::temp_directory_path() /
        ("quendle-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace engine
