#pragma once

#include <filesystem>

#include <sys/stat.h>
#include <sys/types.h>

namespace engine {

// While it lives, files and folders are made with every access the code asks for (umask 0), so a
// test sees the modes the code sets itself rather than what a usual umask would take away.
class PermissiveUmask final {
public:
    PermissiveUmask() : _old(::umask(0)) {}
    ~PermissiveUmask() { ::umask(_old); }
    PermissiveUmask(const PermissiveUmask&) = delete;
    PermissiveUmask& operator=(const PermissiveUmask&) = delete;

private:
    mode_t _old;
};

// The read, write and search bits of the path (0 when it is not there).
inline mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

}  // namespace engine
