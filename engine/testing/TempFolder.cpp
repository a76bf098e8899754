/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "engine/testing/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace engine {

TempFolder::TempFolder(std::string_view purpose, const std::filesystem::path& base) {
    static std::atomic<int> next{0};
    _path =
        (base.empty() ? std::filesystem::temp_directory_path() : base) /
        ("quendle-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // A process id can be reused, so a folder left by an earlier run is cleared first.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    std::filesystem::create_directories(_path);
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all);
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace engine
