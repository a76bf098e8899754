/*
 * Reads, replaces and deletes files through POSIX calls and reports failures as readable text. A
 * write goes to a temporary file beside the target, is synced, and is then renamed over it, so
 * readers see the old text or the new, not a mix. The temporary's name carries the writer's
 * process id, which lets later writes and RemoveLeftTemporaries tell abandoned files from those in
 * use. The data folder override is shared process-wide behind a mutex; while it is empty, the
 * environment decides the folder.
 */
#include "engine/files/Files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ambient/Ambient.h"

namespace engine {
namespace {

struct DataFolderState {
    std::mutex mutex;
    std::filesystem::path folder;
};

// A function-local static is built on first use, so callers during static initialization in other
// files find it ready.
DataFolderState& State() {
    static DataFolderState state;
    return state;
}

std::string Reason(int error) {
    return std::system_category().message(error);
}

std::string Failed(std::string_view what, const std::filesystem::path& path, int error) {
    return "Cannot " + std::string(what) + " " + path.string() + ": " + Reason(error);
}

// Tries HOME, then the user's passwd entry, then the current folder; an empty HOME counts as
// unset.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

constexpr std::string_view TemporaryMark = ".tmp.";

// For "a/save.json" this gives "save.json.tmp."; WriteAllText adds the process id and a counter,
// as in "save.json.tmp.4120.0".
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + std::string(TemporaryMark);
}

// Whether a file named "<prefix><pid>.<n>" is the temporary file of a writer that no longer
// runs; a live writer's (another process's or this one's) is left to finish.
bool IsLeftTemporary(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const std::string_view rest = name.substr(prefix.size());
    pid_t writer = 0;
    const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
    // "4120.0" parses as 4120 and stops at the dot, so it passes; "4120" and "x.0" don't. Zero and
    // negative ids are refused because kill would take them as process groups.
    if (failed != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '.' ||
        writer <= 0 || writer == ::getpid()) {
        return false;
    }
    // Signal 0 only tests whether the process exists. Failing with EPERM means it runs under
    // another user, so only ESRCH counts as gone.
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

// A writer killed between making its temporary file and the rename leaves that file behind; the
// next write of the same file takes away those of writers that no longer run.
void RemoveLeftTemporariesOf(const std::filesystem::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    // A bare file name has an empty parent path, which can't be opened as a folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsLeftTemporary(entry.path().filename().string(), prefix)) {
            ::unlink(entry.path().c_str());
        }
    }
}

// A write may take only part of the text, so it goes on with the rest. On failure errno is left
// for the caller to report.
bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Syncing the folder makes the rename itself last through a crash. It is best effort: a failure
// here isn't reported, as the new file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path Files::DefaultDataFolder() {
    // The base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "quendle";
    }
    return HomeFolder() / ".local" / "share" / "quendle";
}

std::filesystem::path Files::DataFolder() {
    {
        std::lock_guard lock(State().mutex);
        if (!State().folder.empty()) {
            return State().folder;
        }
    }
    // Reached only with no override set, and after the lock is released.
    return DefaultDataFolder();
}

// An empty path drops the override, since DataFolder reads empty as not set.
void Files::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(State().mutex);
    State().folder = std::move(folder);
}

// False for a folder, and also when the path can't be examined.
bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

FileResult<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return FileResult<std::string>::Failure(Failed("read", path, errno));
    }
    std::string text;
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved first, because close may overwrite errno.
            int error = errno;
            ::close(fd);
            return FileResult<std::string>::Failure(Failed("read", path, error));
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return FileResult<std::string>::Success(std::move(text));
}

// The temporary lies in the target's own folder because rename can't cross file systems. The order
// matters: the data is synced before the rename, so that a crash doesn't leave the new name on
// unwritten contents.
Status Files::WriteAllText(const std::filesystem::path& path, std::string_view text, FileAccess access) {
    static std::atomic<unsigned> counter{0};
    std::error_code folderError;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), folderError);
        if (folderError) {
            return Status::Failure("Cannot write " + path.string() + ": " + folderError.message());
        }
    }
    // The process id separates processes and the atomic counter separates threads and successive
    // writes within one.
    std::filesystem::path temporary =
        path.parent_path() /
        (TemporaryPrefix(path) + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1)));
    mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a name that already exists instead of writing into that file. The mode is
    // given at creation, so an owner-only file isn't open to others even before fchmod.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return Status::Failure(Failed("write", path, errno));
    }
    // The umask can only narrow the mode; this makes 0600 exact whatever it is.
    bool ok = (access != FileAccess::OwnerOnly || ::fchmod(fd, 0600) == 0) && WriteFully(fd, text) &&
              ::fsync(fd) == 0;
    // Taken before close can change it; it means something only when ok is false.
    int error = errno;
    // A close error is recorded only if all went well so far, so the first failure is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // The target still has its earlier contents here, and only the temporary is taken away.
    if (!ok) {
        ::unlink(temporary.c_str());
        return Status::Failure(Failed("write", path, error));
    }
    RemoveLeftTemporariesOf(path);
    SyncFolder(path.parent_path());
    return Status::Success();
}

int Files::RemoveLeftTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t mark = name.find(TemporaryMark);
        // The mark must follow at least one character: "a.tmp.77.3" has it at 1 and gives the
        // prefix "a.tmp.", while ".tmp.77.3" has it at 0 and is left alone.
        if (mark != std::string::npos && mark > 0 && entry->is_regular_file(error) &&
            IsLeftTemporary(name, std::string_view(name).substr(0, mark + TemporaryMark.size())) &&
            ::unlink(entry->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

// A file that is already missing counts as deleted.
Status Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Status::Failure(Failed("delete", path, errno));
    }
    return Status::Success();
}

Status Files::CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    std::filesystem::path prefix;
    // For "/a/b" the prefixes are "/", "/a" and "/a/b". Folders that already exist keep their
    // mode; only those made here are set to 0700.
    for (const std::filesystem::path& part : folder) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            // The umask can only narrow the mode; this makes 0700 exact whatever it is.
            if (::chmod(prefix.c_str(), 0700) != 0) {
                return Status::Failure(Failed("create the folder", prefix, errno));
            }
        } else if (errno != EEXIST) {
            return Status::Failure(Failed("create the folder", prefix, errno));
        }
    }
    return Status::Success();
}

Status Files::MakeOwnerOnlyFolder(const std::filesystem::path& folder) {
    if (auto created = CreateOwnerOnlyFolders(folder); !created) {
        return created;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return Status::Failure(Failed("read the mode of", folder, errno));
    }
    // Narrows an existing folder without adding rights: 0755 has group and other bits set and
    // becomes 0700, while 0500 has none and stays. Only the last folder is checked, not its
    // parents.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), info.st_mode & 07700) != 0) {
        return Status::Failure(Failed("make owner-only", folder, errno));
    }
    return Status::Success();
}

namespace {

const AmbientReset dataFolderReset{[] { Files::SetDataFolder({}); }};

}  // namespace

}  // namespace engine
