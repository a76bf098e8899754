/*
 * Runs the store against real SQLite files in a temporary folder. Tests usually write through one
 * Preferences and check through a second one opened on the same path, since the writer's own
 * getters show only its memory. States the store would not produce itself, such as damaged pages,
 * foreign tables, locks or odd rows, are made with raw sqlite3 calls or by overwriting bytes. A
 * LogCapture is set up before the step whose messages it checks, because opening and saving log as
 * they run.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/FileModes.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

// SQLite's own file system made the default, with its sleeps counted instead of slept: a test
// reads how long a connection opened meanwhile was willing to wait for a lock, without waiting.
class CountedSleeps final {
public:
    // Starts from a copy of the default file system, so file access works as usual and only the
    // name and the sleep differ. Connections opened after the registration use it, so this object
    // must exist before the store under test.
    CountedSleeps() : _vfs(*sqlite3_vfs_find(nullptr)) {
        _vfs.zName = "quendle-counted-sleeps";
        // SQLite takes a plain function pointer here, so the lambda can capture nothing and counts
        // into a static. It reports the full time as slept, and SQLite gives up as it would after
        // a real wait.
        _vfs.xSleep = [](sqlite3_vfs*, int microseconds) {
            slept += microseconds;
            return microseconds;
        };
        sqlite3_vfs_register(&_vfs, 1);
    }
    // SQLite keeps the address of _vfs, so it must be unregistered before the memory goes.
    // Connections that use it have to be closed by then.
    ~CountedSleeps() { sqlite3_vfs_unregister(&_vfs); }
    CountedSleeps(const CountedSleeps&) = delete;
    CountedSleeps& operator=(const CountedSleeps&) = delete;

    static inline std::atomic<long long> slept{0};

private:
    sqlite3_vfs _vfs;
};

// Gives each test its own folder. _dir and _path are built from _folder, so the three must stay in
// this order.
class PreferencesTest : public ::testing::Test {
protected:
    // A file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before anything opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    TempFolder _folder{"prefs"};
    std::filesystem::path _dir = _folder.Path();
    // The "data" folder does not exist yet: the store has to create it, and a test that opens the
    // path with sqlite3 first must make it itself.
    std::filesystem::path _path = _dir / "data" / "preferences.db";
};

TEST_F(PreferencesTest, KeepsKindsApartAndReadsBackAfterSave) {
    {
        Preferences prefs(_path);
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetInt("lives", 5);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Ann");
        prefs.SetString("empty", "");
        // Set and deleted before any save: the key must not reach the file, and deleting a row the
        // file never had must not fail the save.
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");

        EXPECT_EQ(prefs.GetInt("lives"), 5);
        EXPECT_EQ(prefs.GetString("lives", "fallback"), "fallback");
        EXPECT_EQ(prefs.GetFloat("lives", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetInt("volume", 9), 9);
        EXPECT_EQ(prefs.GetInt("missing", 7), 7);
        EXPECT_TRUE(prefs.HasKey("empty"));
        EXPECT_FALSE(prefs.HasKey("gone"));
        EXPECT_TRUE(prefs.Save());
    }
    Preferences reopened(_path);
    EXPECT_EQ(reopened.GetInt("lives"), 5);
    // The float is stored widened to a double and narrowed again on reading, which gives back the
    // same float, so exact equality holds.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "Ann");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("gone"));
    // The float has to print as 0.1, not as 0.10000000149011612, the double it widens to.
    EXPECT_EQ(Json::Dump(reopened.ToJson()), R"({"empty":"","lives":5,"name":"Ann","volume":0.1})");
}

TEST_F(PreferencesTest, OnlySaveWritesAndDeleteAllClearsTheFile) {
    Preferences writer(_path);
    writer.SetString("a", "1");
    writer.SetString("b", "2");
    EXPECT_FALSE(Preferences(_path).HasKey("a")) << "nothing reaches the file before Save";
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(Preferences(_path).GetString("b"), "2");

    writer.DeleteAll();
    // Set after DeleteAll but before the save: the write deletes the old rows first and then
    // applies the changes, so "c" survives. The other order would lose it.
    writer.SetString("c", "3");
    EXPECT_FALSE(writer.HasKey("a"));
    ASSERT_TRUE(writer.Save());
    Preferences reader(_path);
    EXPECT_FALSE(reader.HasKey("a"));
    EXPECT_FALSE(reader.HasKey("b"));
    EXPECT_EQ(reader.GetString("c"), "3");
}

// A child saves bursts of a consistent generation and says when each save starts and ends; it is
// killed at points spread across a save, ten times. Each reopen must show one whole generation, at
// least the last one the child confirmed. The delays only spread the kill points: the check holds
// wherever the kill lands.
TEST_F(PreferencesTest, SurvivesAKillDuringASaveBurst) {
    constexpr int kKeys = 200;
    // With 200 keys this makes about 60 KB a save, so a transaction spans many pages and a kill
    // can land between two of them.
    const std::string padding(300, 'x');
    for (int round = 0; round < 10; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it loops until it is killed or ends through _exit, so
        // it does not run the folder's destructor or the rest of the test.
        if (child == 0) {
            ::close(pipeEnds[0]);
            Log::SetStderrEnabled(false);
            Preferences prefs(_path);
            // Goes on from the generation in the file, so numbers keep rising across rounds. An
            // empty file reads as 0 and starts at 1, which keeps the sign free to mark a start.
            for (int generation = prefs.GetInt("generation") + 1;; ++generation) {
                for (int i = 0; i < kKeys; ++i) {
                    prefs.SetString("key" + std::to_string(i), std::to_string(generation) + padding);
                }
                prefs.SetInt("generation", generation);
                // Generation 8 sends -8 before its save and 8 once the save has succeeded.
                int starting = -generation;
                if (::write(pipeEnds[1], &starting, sizeof starting) != sizeof starting || !prefs.Save() ||
                    ::write(pipeEnds[1], &generation, sizeof generation) != sizeof generation) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        int confirmed = 0;
        // Round 0 on an empty file reads -1, 1, -2 and stops with confirmed at 1, while the save
        // of generation 2 is under way or just done.
        for (int starts = 0; starts < 2 + round;) {
            int message = 0;
            // The parent has closed its own write end, so a child that dies early ends this read
            // with 0 bytes and fails the test instead of hanging it.
            ASSERT_EQ(::read(pipeEnds[0], &message, sizeof message), static_cast<ssize_t>(sizeof message));
            message < 0 ? ++starts : confirmed = message;
        }
        // From 0 microseconds in round 0 to 1350 in round 9.
        std::this_thread::sleep_for(std::chrono::microseconds(150 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        // A child that left through _exit(1) after a failed save or write is caught here; only a
        // round ended by the kill counts.
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        Preferences reopened(_path);
        ASSERT_TRUE(reopened.IsPersistent());
        // A journal left by the kill must be rolled back as part of a normal open, not taken for
        // damage that moves the file aside.
        EXPECT_FALSE(log.Contains(LogType::Error, "unreadable"));
        int generation = reopened.GetInt("generation");
        // Not an equality: the child may have committed further generations between the last
        // message read and the kill.
        EXPECT_GE(generation, confirmed);
        for (int i = 0; i < kKeys; ++i) {
            // One key from another generation would mean that a transaction was applied in part.
            ASSERT_EQ(reopened.GetString("key" + std::to_string(i)), std::to_string(generation) + padding)
                << "round " << round << " key " << i;
        }
    }
}

// A file whose key index lost rows passes SQLite's quick check; writing through that index
// would duplicate or lose the rows it misses. The store rebuilds the index on open.
TEST_F(PreferencesTest, AKeyIndexOutOfStepWithTheRowsIsRebuiltAndNothingIsLost) {
    std::filesystem::create_directories(_path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    const auto exec = [db](const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    // The same columns as the store's own table, so the file is accepted as a preferences
    // database. The text primary key is what gives each table its automatic index.
    const char* table = "(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
    exec(std::string("CREATE TABLE preferences ") + table);
    exec(
        "INSERT INTO preferences VALUES ('Level','int',42), ('MusicVolume','float',0.5), "
        "('Name','string','x')");
    // A twin table whose index misses the middle row; the two indexes then trade their pages.
    exec(std::string("CREATE TABLE twin ") + table);
    exec("INSERT INTO twin VALUES ('Level','int',42), ('Name','string','x')");
    const auto rootOf = [db](const char* index) {
        std::string root;
        const std::string sql =
            std::string("SELECT rootpage FROM sqlite_schema WHERE name = '") + index + "'";
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &root, nullptr);
        return root;
    };
    const std::string preferencesRoot = rootOf("sqlite_autoindex_preferences_1");
    const std::string twinRoot = rootOf("sqlite_autoindex_twin_1");
    // Lets the schema table be updated by hand. After the swap the preferences index lists Level
    // at row 1 and Name at row 2, but row 2 of preferences is MusicVolume and Name is row 3: one
    // key is missing and another points to the wrong row.
    exec("PRAGMA writable_schema = ON");
    exec("UPDATE sqlite_schema SET rootpage = " + twinRoot +
         " WHERE name = 'sqlite_autoindex_preferences_1'");
    exec("UPDATE sqlite_schema SET rootpage = " + preferencesRoot +
         " WHERE name = 'sqlite_autoindex_twin_1'");
    sqlite3_close(db);

    {
        Preferences prefs(_path);
        ASSERT_TRUE(prefs.IsPersistent());
        EXPECT_EQ(prefs.GetInt("Level"), 42);
        EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.5f);
        // Both writes go to keys the bad index had wrong. Without the rebuild, replacing
        // MusicVolume would find no old entry and add a second row.
        prefs.SetFloat("MusicVolume", 0.75f);
        prefs.SetString("Name", "y");
        ASSERT_TRUE(prefs.Save());
    }
    // The repair happens in place; moving the file aside would have lost the rows.
    EXPECT_FALSE(std::filesystem::exists(_path.string() + ".corrupt"));
    Preferences reopened(_path);
    EXPECT_EQ(reopened.GetInt("Level"), 42);
    EXPECT_EQ(reopened.GetFloat("MusicVolume"), 0.75f);
    EXPECT_EQ(reopened.GetString("Name"), "y");
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    std::string verdict;
    // Checks the one table by name, since the twin's index is still out of step with its rows.
    sqlite3_exec(
        db, "PRAGMA integrity_check(preferences)",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0];
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(verdict, "ok");
}

// The profile keeps a text and its hash: a save on another thread must take both from one change.
TEST_F(PreferencesTest, TextsSetTogetherAreSeenTogetherByAnotherThread) {
    Preferences prefs(_path);
    std::atomic<bool> done{false};
    // A plain int is enough: only the saver thread changes it, and it is read after the join.
    int torn = 0;
    std::thread saver([&] {
        for (int i = 0; i < 2000; ++i) {
            prefs.Save();
            const JsonValue all = prefs.ToJson();
            // Before the first SetStrings both keys are missing and read as empty, which counts as
            // equal.
            if (all.value("text", std::string()) != all.value("hash", std::string())) {
                ++torn;
            }
        }
        done = true;
    });
    for (int i = 0; !done; ++i) {
        const std::string value = std::to_string(i);
        prefs.SetStrings({{"text", value}, {"hash", value}});
    }
    saver.join();
    EXPECT_EQ(torn, 0);
    Preferences reopened(_path);
    // The last sets may come after the last save, so the two texts are compared with each other
    // and not with the newest value.
    EXPECT_EQ(reopened.GetString("text"), reopened.GetString("hash"));
}

// Another program holding the file locked: the save gives up after a brief wait (it runs on the
// main thread), keeps its changes, and the next save after the lock is gone writes them all.
TEST_F(PreferencesTest, ASaveFindingTheFileLockedWaitsBrieflyAndTheNextOneWritesEverything) {
    // Declared first so that the store's connection opens with the counted sleeps and is closed
    // before they are unregistered.
    CountedSleeps sleeps;
    Preferences prefs(_path);
    prefs.SetInt("old", 1);
    ASSERT_TRUE(prefs.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.SetInt("lives", 4);
    prefs.SetString("name", "Ann");
    prefs.DeleteKey("old");
    LogCapture log;
    // Drops whatever was counted while opening and during the first save.
    CountedSleeps::slept = 0;
    EXPECT_FALSE(prefs.Save());
    // A save's busy wait of 50 ms counts as at most 50,000 and fits; the 5000 ms used for opening
    // would count about 5,000,000.
    EXPECT_LE(CountedSleeps::slept.load(), 250'000) << "microseconds a save was willing to wait";
    EXPECT_TRUE(log.Contains(LogType::Error, "Preferences could not be saved"));
    // Set after the failed save, to show that new changes join the kept ones.
    prefs.SetInt("later", 2);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(prefs.Save());
    Preferences reopened(_path);
    // "old" is absent, so the pending delete was kept along with the pending values.
    EXPECT_EQ(Json::Dump(reopened.ToJson()), R"({"later":2,"lives":4,"name":"Ann"})");
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideAndReported) {
    // A store with enough rows to span many pages, then damaged past its header.
    {
        Preferences prefs(_path);
        for (int i = 0; i < 500; ++i) {
            prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        ASSERT_TRUE(prefs.Save());
    }
    std::string damaged = ReadBytes(_path);
    ASSERT_GT(damaged.size(), 20000u);
    // Damage starts after the first page, at SQLite's default page size of 4096, so the header
    // stays valid and the fault has to be found in the pages.
    for (size_t i = 4096; i < damaged.size(); i += 7) {
        damaged[i] = static_cast<char>(0xA5);
    }
    // A header naming a schema format no reader takes ("unsupported file format").
    std::string unsupported = ReadBytes(_path);
    // Byte 47 is the low byte of the header's four-byte schema format number, which becomes 182
    // where SQLite knows 1 to 4.
    unsupported[47] = static_cast<char>(0xB6);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail in different ways: no SQLite header at all, bad pages behind a good header,
    // and a header whose format is refused.
    for (const auto& [name, bytes] : {Case{"garbage", std::string(3000, 'g')}, Case{"damaged pages", damaged},
                                      Case{"unsupported schema format", unsupported}}) {
        WriteBytes(_path, bytes);
        std::filesystem::path aside = _path.string() + ".corrupt";
        // Without this the second case would be moved to ".corrupt.2", and the checks below would
        // read the first case's file.
        std::filesystem::remove(aside);
        LogCapture log;
        Preferences prefs(_path);
        EXPECT_TRUE(prefs.IsPersistent()) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "is unreadable")) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "moved it to " + aside.string())) << name;
        EXPECT_EQ(ReadBytes(aside), bytes) << name << ": the bad file is kept as it was";
        EXPECT_FALSE(prefs.HasKey("key1")) << name;
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(_path).GetInt("fresh"), 1) << name;
    }
}

TEST_F(PreferencesTest, ForeignDatabaseIsSetAsideWithoutOverwritingAnEarlierOne) {
    // Also creates the data folder, which sqlite3_open would not do.
    WriteBytes(_path.string() + ".corrupt", "earlier");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    // The table has the right name, so creating it if missing changes nothing; it is the select of
    // key, kind and value that fails on these columns.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (a, b); INSERT INTO preferences VALUES (1, 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    Preferences prefs(_path);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains(LogType::Error, "not a preferences database"));
    EXPECT_EQ(ReadBytes(_path.string() + ".corrupt"), "earlier");
    EXPECT_TRUE(std::filesystem::exists(_path.string() + ".corrupt.2"));
}

TEST_F(PreferencesTest, RowsOfUnknownKindAreSkippedWithAWarning) {
    {
        Preferences prefs(_path);
        prefs.SetInt("good", 3);
        ASSERT_TRUE(prefs.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    // 'odd' has a kind the store does not know. 'wide' is 2^32, a valid SQLite integer but above
    // the int maximum of 2147483647, so it must be skipped and not cut down to fit.
    ASSERT_EQ(sqlite3_exec(
                  db, "INSERT INTO preferences VALUES ('odd', 'blob', x'00'), ('wide', 'int', 4294967296);",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    Preferences prefs(_path);
    EXPECT_EQ(prefs.GetInt("good"), 3);
    EXPECT_FALSE(prefs.HasKey("odd"));
    EXPECT_FALSE(prefs.HasKey("wide"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Skipping preference 'odd'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Skipping preference 'wide'"));
}

TEST_F(PreferencesTest, TheFileItsJournalAndItsNewFoldersAreOwnerOnlyWhateverTheUmask) {
    // Set before any file is made, so the modes checked below come from the store and not from a
    // strict umask.
    PermissiveUmask permissive;
    {
        Preferences prefs(_path);
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetString("token", "t-1");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(ModeOf(_dir / "data"), 0700u);
    EXPECT_EQ(ModeOf(_path), 0600u);
    // A journal is there while a transaction writes; any connection's takes the file's mode.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
    // The transaction is left open on purpose, as the journal goes away when it ends.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO preferences VALUES ('k', 'string', 'v')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(ModeOf(_path.string() + "-journal"), 0600u);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // An older build's file and a journal it left are narrowed at the next open, their rows kept.
    ASSERT_EQ(::chmod(_path.c_str(), 0644), 0);
    // An empty log has nothing to replay, so the rows read below are the database's own.
    WriteBytes(_path.string() + "-wal", "");
    ASSERT_EQ(::chmod((_path.string() + "-wal").c_str(), 0666), 0);
    Preferences reopened(_path);
    EXPECT_EQ(reopened.GetString("token"), "t-1");
    EXPECT_EQ(ModeOf(_path), 0600u);
    EXPECT_EQ(ModeOf(_path.string() + "-wal"), 0600u);
}

TEST_F(PreferencesTest, UnusablePathKeepsValuesInMemoryAndLeavesThePathAlone) {
    std::filesystem::create_directories(_path);  // a folder where the file should be
    LogCapture log;
    Preferences prefs(_path);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains(LogType::Error, "preferences are kept in memory only"));
    // Failing to open is not the same as being corrupt: only a corrupt file is moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(_path));
    prefs.SetInt("k", 1);
    EXPECT_EQ(prefs.GetInt("k"), 1);
    // A store given a path it cannot use reports the failed save, unlike one made without a path.
    EXPECT_FALSE(prefs.Save());
}

TEST_F(PreferencesTest, CurrentIsTheInstalledStoreUntilItGoes) {
    auto installed = std::make_unique<Preferences>(_path);
    Preferences::SetCurrent(installed.get());
    Preferences::Current().SetInt("k", 2);
    EXPECT_EQ(installed->GetInt("k"), 2);
    // Destroyed while still installed: Current must stop returning it by itself, or the next line
    // would read a dead object.
    installed.reset();
    EXPECT_NE(Preferences::Current().GetInt("k"), 2);
}

}  // namespace
}  // namespace engine
