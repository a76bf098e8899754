#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/SavedProgress.h"

namespace quendle::tools {

// Looks at a data folder as the game's next start finds it: loads a copy of it with the game's
// own profile loader, checks the stored profile's hash, and lists what a crash left half written
// anywhere in the folder.
class StoredProfileCheck final {
public:
    struct Findings {
        // Nothing stored yet (no profile in the preferences and no mirror file).
        bool empty = true;
        // A profile in the preferences is stored with the hash of its text.
        bool hashValid = true;
        // What the loader gives, with the digest of the stored text it took.
        SavedProgress loaded;
        // Temporary files of writes that never finished, in any folder (paths relative to the
        // data folder): the file they were to replace is whole, and the next start takes them away.
        std::vector<std::string> unfinishedWrites;
        // Stores that do not read, in any folder: the preferences, the profile's mirror, the
        // framework's records and pending events in the preferences, and every JSON file and
        // JSON-lines record.
        std::vector<std::string> halfWritten;
    };

    explicit StoredProfileCheck(std::filesystem::path scratch);

    Findings Check(const std::filesystem::path& dataFolder) const;

private:
    std::filesystem::path _scratch;
};

}  // namespace quendle::tools
