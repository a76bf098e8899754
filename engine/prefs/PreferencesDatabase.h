#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceValue.h"

struct sqlite3;

namespace engine {

// The SQLite file behind the preferences store: one table of (key, kind, value) rows, written a
// whole batch per transaction so that a crash leaves either the old rows or the new ones.
// A file that is not a readable preferences database is moved aside, never wiped.
class PreferencesDatabase final {
public:
    // Changes since the last write: a value to store, or nullopt to delete the key.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    explicit PreferencesDatabase(std::filesystem::path path);
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    // Opens the file (creating it and its missing folders, all owner-only) and reads every row; the
    // file and its journals are made owner-only when they are not. Returns false,
    // after logging why, when the file cannot be used at all.
    bool Open(PreferenceMap& values);
    bool IsOpen() const { return _db != nullptr; }

    // One transaction: deletes every row first when clearAll is set, then applies the changes.
    // When the file turns out to be corrupt it is moved aside and what `everything` gives (every
    // value, asked for only then) is written to a fresh one instead. A lock another connection holds is
    // waited for only briefly (opening waits longer); while it stays held the write fails and nothing of it
    // is applied.
    bool Write(bool clearAll, const Changes& changes, const std::function<PreferenceMap()>& everything);

    const std::filesystem::path& Path() const { return _path; }

private:
    enum class Outcome { Ok, Corrupt, Failed };

    Outcome TryOpen(PreferenceMap& values);
    Outcome TryWrite(bool clearAll, const Changes& changes);
    Outcome Exec(const char* sql);
    // Runs one of the file's own checks: `verdict` is "ok" or its findings, one per line.
    Outcome IntegrityCheck(const char* pragma, std::string& verdict);
    // Keeps the check's findings as the error and calls the file unreadable.
    Outcome Damaged(std::string verdict);
    Outcome Classify(int code) const;
    void Close();
    void MakeOwnerOnly() const;
    bool MoveAside(const std::string& reason);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::string _lastError;
};

}  // namespace engine
