#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/FileResult.h"
#include "engine/result/Status.h"

namespace engine {

enum class FileAccess {
    // Readable by others as the umask allows.
    Shared,
    // Mode 0600: for files that hold credentials.
    OwnerOnly,
};

// The application's data folder and whole-file reads and writes. Failures are returned with a
// message that names the file and the reason, for the caller to log.
class Files final {
public:
    // $XDG_DATA_HOME/quendle when XDG_DATA_HOME is an absolute path, else ~/.local/share/quendle.
    static std::filesystem::path DefaultDataFolder();
    // The folder set with SetDataFolder (the runner's --data-dir), else the default.
    static std::filesystem::path DataFolder();
    // An empty path goes back to the default.
    static void SetDataFolder(std::filesystem::path folder);

    static bool Exists(const std::filesystem::path& path);
    static FileResult<std::string> ReadAllText(const std::filesystem::path& path);
    // Replaces the file as a whole: the text goes to a temporary file beside it, which is flushed
    // to disk and renamed over the old one, so a crash leaves the old text or the new, never a
    // mix. Missing folders are created.
    static Status WriteAllText(const std::filesystem::path& path, std::string_view text,
                               FileAccess access = FileAccess::Shared);
    // Takes away, anywhere below the folder, the temporary files of writes that were killed before
    // their rename (their process no longer runs), which the next write of the same file would
    // otherwise be the first to take. Returns how many it removed.
    static int RemoveLeftTemporaries(const std::filesystem::path& folder);
    // Deleting a file that is not there succeeds.
    static Status Delete(const std::filesystem::path& path);

    // Creates the folders of the path that are missing, each mode 0700 whatever the umask;
    // folders that exist are left as they are.
    static Status CreateOwnerOnlyFolders(const std::filesystem::path& folder);
    // As CreateOwnerOnlyFolders, and an existing folder loses group and other access: for the
    // data folder, whose files hold the player's tokens.
    static Status MakeOwnerOnlyFolder(const std::filesystem::path& folder);
};

}  // namespace engine
