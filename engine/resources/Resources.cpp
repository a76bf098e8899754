/*
 * Turns resource names into files below a root folder and reads them as text or JSON. Both loaders
 * go through Find, which walks the name folder by folder with Entry, and both report a missing
 * name through ReportMissingOnce. The root and the set of names already reported are shared by all
 * callers and guarded by one mutex, which is not held while files are searched or read.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct ResourcesState {
    std::mutex mutex;
    std::filesystem::path root;
    std::set<std::string, std::less<>> reportedMissing;
};

// Built on first use, so static initialisers in other source files can call Resources before this
// one's have run.
ResourcesState& State() {
    static ResourcesState state;
    return state;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The entry of folder called by the first of the names that has one: exactly, else in any case
// (the first in name order, so the choice is the same on every machine).
std::optional<std::filesystem::path> Entry(const std::filesystem::path& folder,
                                           const std::vector<std::string>& names, bool wantFile) {
    // The error_code overloads keep an unreadable or missing folder from throwing; it simply gives
    // no entry.
    std::error_code error;
    auto fits = [&](const std::filesystem::path& path) {
        return wantFile ? std::filesystem::is_regular_file(path, error)
                        : std::filesystem::is_directory(path, error);
    };
    // Exact spelling is tried for all the names before any other case: asked for "Notes", an
    // existing "Notes.json" wins over a file called "notes".
    for (const auto& name : names) {
        if (fits(folder / name)) {
            return folder / name;
        }
    }
    std::optional<std::filesystem::path> found;
    size_t foundRank = names.size();
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        std::string entry = path.filename().string();
        for (size_t rank = 0; rank < names.size(); ++rank) {
            // An earlier name beats a later one, and among entries for the same name the smallest
            // path wins, because directories are listed in no fixed order.
            if (SameIgnoringCase(entry, names[rank]) && fits(path) &&
                (rank < foundRank || (rank == foundRank && path < *found))) {
                found = path;
                foundRank = rank;
            }
        }
    }
    return found;
}

// The inner block lets go of the mutex before logging, so the log call runs without it.
void ReportMissingOnce(std::string_view name) {
    {
        std::lock_guard lock(State().mutex);
        if (!State().reportedMissing.emplace(name).second) {
            return;
        }
    }
    Log::Warning("Resource not found: " + std::string(name));
}

}  // namespace

std::filesystem::path Resources::DefaultRoot() {
    return QUENDLE_ASSETS_DIR;
}

std::filesystem::path Resources::Root() {
    std::lock_guard lock(State().mutex);
    return State().root.empty() ? DefaultRoot() : State().root;
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(State().mutex);
    State().root = std::move(root);
    // A name missing under the old root is news again under the new one.
    State().reportedMissing.clear();
}

// Refuses absolute names and any "..", even one that would stay inside the root, as in "a/../b".
// "Levels/Level-12" first finds the folder Levels, then a file called Level-12, Level-12.json or
// Level-12.txt in it.
std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    std::filesystem::path relative(name);
    if (relative.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part.string());
        }
    }
    // Names such as "." have no parts left, and parts.back() below needs one.
    if (parts.empty()) {
        return std::nullopt;
    }
    std::filesystem::path folder = Root();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = Entry(folder, {parts[i]}, false);
        if (!next) {
            return std::nullopt;
        }
        folder = *next;
    }
    const std::string& last = parts.back();
    return Entry(folder, {last, last + ".json", last + ".txt"}, true);
}

// An unreadable file also gives the empty text, but is logged as an error on every call.
std::string Resources::LoadText(std::string_view name) {
    auto path = Find(name);
    if (!path) {
        ReportMissingOnce(name);
        return {};
    }
    auto text = Files::ReadAllText(*path);
    if (!text) {
        Log::Error("Resource " + std::string(name) + " cannot be read: " + text.Error());
        return {};
    }
    return std::move(*text);
}

// Read and parse failures are returned without being logged here; a missing name is both returned
// and, the first time, logged.
JsonResult<JsonValue> Resources::LoadJson(std::string_view name) {
    auto path = Find(name);
    if (!path) {
        ReportMissingOnce(name);
        return JsonResult<JsonValue>::Failure("Resource not found: " + std::string(name));
    }
    auto text = Files::ReadAllText(*path);
    if (!text) {
        return JsonResult<JsonValue>::Failure(text.Error());
    }
    auto parsed = Json::Parse(*text);
    if (!parsed) {
        return JsonResult<JsonValue>::Failure("Resource " + std::string(name) + ": " + parsed.Error());
    }
    return parsed;
}

namespace {

// Hands AmbientReset a callback that restores the default root and, through SetRoot, forgets the
// reported names.
const AmbientReset rootReset{[] { Resources::SetRoot({}); }};

}  // namespace

}  // namespace engine
