/*
 * Chooses where a fuzz target's temporary folder goes: under /dev/shm if that is a directory,
 * otherwise TempFolder receives an empty path.
 */
#include "tests/fuzz/ScratchFolder.h"

#include <string>
#include <system_error>

namespace fuzz {
namespace {

std::filesystem::path InMemoryWherePossible() {
    // Passing an error_code turns a failed lookup into false instead of an exception.
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::path();
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view name)
    : _folder("fuzz-" + std::string(name), InMemoryWherePossible()) {}

}  // namespace fuzz
