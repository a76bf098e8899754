#include "engine/prefs/PreferencesDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Opening happens once, at start-up: a file another program holds is worth waiting for, as the
// store would otherwise run from memory for the whole run. A save runs on the main thread under
// the store's lock, so it waits only briefly; a failed save keeps its changes for the next one.
constexpr int kOpenBusyWaitMs = 5000;
constexpr int kWriteBusyWaitMs = 50;

constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// The files SQLite keeps beside a database while it writes.
constexpr std::array<const char*, 3> JournalSuffixes = {"-journal", "-wal", "-shm"};

// Mode 0600 exactly: the umask may have narrowed the owner's own access too.
void Narrow(int fd, const std::filesystem::path& path) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) {
        Log::Warning("Preferences file " + path.string() + " cannot be made owner-only (0600): " +
                     std::error_code(errno, std::system_category()).message());
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Reads one row's value by its kind; nullopt (with the reason) for a row this store did not write.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row, const std::string& kind, std::string& reason) {
    int type = sqlite3_column_type(row, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        reason = "int out of range";
        return std::nullopt;
    }
    if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(row, 2));
    }
    if (kind == kKindString && type == SQLITE_TEXT) {
        return ColumnText(row, 2);
    }
    reason = "unknown kind '" + kind + "' or a value that does not match it";
    return std::nullopt;
}

}  // namespace

PreferencesDatabase::PreferencesDatabase(std::filesystem::path path) : _path(std::move(path)) {}

PreferencesDatabase::~PreferencesDatabase() {
    Close();
}

void PreferencesDatabase::Close() {
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

PreferencesDatabase::Outcome PreferencesDatabase::Classify(int code) const {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Corrupt : Outcome::Failed;
}

PreferencesDatabase::Outcome PreferencesDatabase::Exec(const char* sql) {
    char* message = nullptr;
    int code = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) {
        return Outcome::Ok;
    }
    _lastError = message != nullptr ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return Classify(code);
}

bool PreferencesDatabase::Open(PreferenceMap& values) {
    Outcome outcome = TryOpen(values);
    if (outcome == Outcome::Corrupt) {
        values.clear();
        Close();
        if (!MoveAside(_lastError)) {
            return false;
        }
        outcome = TryOpen(values);
    }
    if (outcome != Outcome::Ok) {
        Log::Error("Preferences database " + _path.string() + " cannot be used (" + _lastError +
                   "); preferences are kept in memory only");
        values.clear();
        Close();
        return false;
    }
    return true;
}

PreferencesDatabase::Outcome PreferencesDatabase::IntegrityCheck(const char* pragma, std::string& verdict) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(_db, pragma, -1, &raw, nullptr);
    Statement check(raw);
    if (code != SQLITE_OK) {
        _lastError = sqlite3_errmsg(_db);
        return (code & 0xFF) == SQLITE_ERROR ? Outcome::Corrupt : Classify(code);
    }
    verdict.clear();
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
        verdict += (verdict.empty() ? "" : "\n") + ColumnText(check.get(), 0);
    }
    if (code != SQLITE_DONE) {
        _lastError = sqlite3_errmsg(_db);
        return Classify(code);
    }
    return Outcome::Ok;
}

PreferencesDatabase::Outcome PreferencesDatabase::Damaged(std::string verdict) {
    // The check lists every damaged page, one per line; the first few say enough for the log.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    if (verdict.size() > 160) {
        verdict = verdict.substr(0, 160) + " ...";
    }
    _lastError = "integrity check: " + verdict;
    return Outcome::Corrupt;
}

PreferencesDatabase::Outcome PreferencesDatabase::TryOpen(PreferenceMap& values) {
    if (_path.has_parent_path()) {
        // A failure shows as the open's own below.
        (void)Files::CreateOwnerOnlyFolders(_path.parent_path());
    }
    MakeOwnerOnly();
    int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        _lastError = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        Close();
        return Classify(code);
    }
    sqlite3_busy_timeout(_db, kOpenBusyWaitMs);
    // The first statements read the file's schema: a plain error there (not the machine's: busy,
    // I/O, memory) is the file's own, such as a schema format no reader takes ("unsupported file
    // format"), and leaves the file as unreadable as a damaged page does.
    const auto schemaError = [this](int failed) {
        return (failed & 0xFF) == SQLITE_ERROR ? Outcome::Corrupt : Classify(failed);
    };
    char* message = nullptr;
    code = sqlite3_exec(_db, "PRAGMA synchronous = FULL", nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        _lastError = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        return schemaError(code);
    }

    // The quick check finds damaged pages and leaves the file as it is.
    std::string verdict;
    if (auto outcome = IntegrityCheck("PRAGMA quick_check", verdict); outcome != Outcome::Ok) {
        return outcome;
    }
    if (verdict != "ok") {
        return Damaged(verdict);
    }

    if (auto outcome = Exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind "
                            "TEXT NOT NULL, value)");
        outcome != Outcome::Ok) {
        return outcome;
    }
    const char* select = "SELECT key, kind, value FROM preferences";
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(_db, select, -1, &raw, nullptr);
    Statement shape(raw);
    if (code != SQLITE_OK) {
        // A table of another shape: some other program's file, not ours to reuse.
        _lastError = std::string("not a preferences database: ") + sqlite3_errmsg(_db);
        return Outcome::Corrupt;
    }
    shape.reset();

    // A key index out of step with the rows passes the quick check, and the next write through it
    // would lose or double rows the file still holds: the full check finds that, and the index is
    // rebuilt from the rows. Only a file of our own shape gets here, so nothing else is changed.
    if (auto outcome = IntegrityCheck("PRAGMA integrity_check(preferences)", verdict);
        outcome != Outcome::Ok) {
        return outcome;
    }
    if (verdict != "ok" && Exec("REINDEX preferences") == Outcome::Ok) {
        Log::Warning("Rebuilt the key index of " + _path.string());
        if (auto outcome = IntegrityCheck("PRAGMA integrity_check(preferences)", verdict);
            outcome != Outcome::Ok) {
            return outcome;
        }
    }
    if (verdict != "ok") {
        return Damaged(verdict);
    }

    code = sqlite3_prepare_v2(_db, select, -1, &raw, nullptr);
    Statement rows(raw);
    if (code != SQLITE_OK) {
        _lastError = sqlite3_errmsg(_db);
        return Classify(code);
    }
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        std::string reason;
        if (auto value = ReadValue(rows.get(), ColumnText(rows.get(), 1), reason)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("Skipping preference '" + key + "' in " + _path.string() + ": " + reason);
        }
    }
    if (code != SQLITE_DONE) {
        _lastError = sqlite3_errmsg(_db);
        return Classify(code);
    }
    sqlite3_busy_timeout(_db, kWriteBusyWaitMs);
    return Outcome::Ok;
}

void PreferencesDatabase::MakeOwnerOnly() const {
    // The file holds the publisher's tokens: it is made 0600 before SQLite opens it, whatever the
    // umask, and one an older build left readable by others is narrowed. SQLite gives the
    // journal files it makes the database's mode; any left beside it are narrowed as well.
    const int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        Narrow(fd, _path);
        ::close(fd);
    }
    for (const char* suffix : JournalSuffixes) {
        const std::string side = _path.string() + suffix;
        if (const int sideFd = ::open(side.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); sideFd >= 0) {
            Narrow(sideFd, side);
            ::close(sideFd);
        }
    }
}

bool PreferencesDatabase::MoveAside(const std::string& reason) {
    std::filesystem::path target = _path.string() + ".corrupt";
    for (int n = 2; std::filesystem::exists(target); ++n) {
        target = _path.string() + ".corrupt." + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(_path, target, error);
    if (error) {
        Log::Error("Preferences database " + _path.string() + " is unreadable (" + reason +
                   ") and could not be moved aside (" + error.message() +
                   "); preferences are kept in memory only");
        return false;
    }
    // A journal left beside the bad file belongs to it; the fresh file must not replay it.
    for (const char* suffix : JournalSuffixes) {
        std::filesystem::path side = _path.string() + suffix;
        if (std::filesystem::exists(side)) {
            std::filesystem::rename(side, target.string() + suffix, error);
        }
    }
    Log::Error("Preferences database " + _path.string() + " is unreadable (" + reason + "); moved it to " +
               target.string() + " and started a fresh one");
    return true;
}

bool PreferencesDatabase::Write(bool clearAll, const Changes& changes,
                                const std::function<PreferenceMap()>& everything) {
    if (_db == nullptr) {
        return false;
    }
    Outcome outcome = TryWrite(clearAll, changes);
    if (outcome == Outcome::Corrupt) {
        Close();
        PreferenceMap ignored;
        if (MoveAside(_lastError) && TryOpen(ignored) == Outcome::Ok) {
            Changes all;
            for (const auto& [key, value] : everything()) {
                all.emplace(key, value);
            }
            outcome = TryWrite(true, all);
        }
    }
    if (outcome != Outcome::Ok) {
        Log::Error("Preferences could not be saved to " + _path.string() + ": " + _lastError);
        return false;
    }
    return true;
}

PreferencesDatabase::Outcome PreferencesDatabase::TryWrite(bool clearAll, const Changes& changes) {
    if (_db == nullptr) {
        return Outcome::Failed;
    }
    if (auto outcome = Exec("BEGIN IMMEDIATE"); outcome != Outcome::Ok) {
        return outcome;
    }
    auto fail = [&](int code) {
        _lastError = sqlite3_errmsg(_db);
        Outcome outcome = Classify(code);
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return outcome;
    };
    if (clearAll) {
        if (int code = sqlite3_exec(_db, "DELETE FROM preferences", nullptr, nullptr, nullptr);
            code != SQLITE_OK) {
            return fail(code);
        }
    }
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(
        _db, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)", -1, &raw, nullptr);
    Statement upsert(raw);
    if (code != SQLITE_OK) {
        return fail(code);
    }
    code = sqlite3_prepare_v2(_db, "DELETE FROM preferences WHERE key = ?1", -1, &raw, nullptr);
    Statement remove(raw);
    if (code != SQLITE_OK) {
        return fail(code);
    }
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_text(statement, 2, kKindInt, -1, SQLITE_STATIC);
                sqlite3_bind_int64(statement, 3, *number);
            } else if (const float* real = std::get_if<float>(&*value)) {
                sqlite3_bind_text(statement, 2, kKindFloat, -1, SQLITE_STATIC);
                sqlite3_bind_double(statement, 3, static_cast<double>(*real));
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, kKindString, -1, SQLITE_STATIC);
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (code = sqlite3_step(statement); code != SQLITE_DONE) {
            return fail(code);
        }
    }
    upsert.reset();
    remove.reset();
    if (code = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code);
    }
    return Outcome::Ok;
}

}  // namespace engine
