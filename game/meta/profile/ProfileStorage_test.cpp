#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "game/meta/profile/MetaFixture.h"
#include "game/meta/profile/SettingsController.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

using testing::MetaFixture;

// The older stored form of {"NickName":"Grünwald","Level":42,"Gold":777} and of
// {"IsAudioMuted":true}, made outside this code base (PBKDF2-HMAC-SHA1 of the fixture's save
// password and salt, AES-256-CBC over the UTF-16LE text) with the fixture's save password and salt.
constexpr const char* OlderProfile =
    "vasDabVdS/qvmrOU0u8bdRn0MeBcMyFjesVpV4Iysy7zm+2feDMj8M89EKbnkCxQJTtAShIhwy8/YMLUjeC041Kp2KXF8Grj/"
    "3yBCxOmvNG4WReHVBEB3pklSzzZlCZ/";
constexpr const char* OlderSettings = "nSV54Ol5UIhu7hFe0LHU2BNWSADIk98UPjrDwf6QUZ8f1l+XNmpcfgeHM5fTnORL";

class ProfileStorageTest : public MetaFixture {
protected:
    ProfileStorageTest() { BuildControllers(); }

    // Without a save's number, as a build before numbered saves wrote it.
    static std::string ProfileText(const std::string& nickname, int level,
                                   std::optional<std::int64_t> saveSequence = std::nullopt) {
        User profile("1.1");
        profile.NickName = nickname;
        profile.Level = level;
        return saveSequence ? UserController::StoredText(profile, *saveSequence)
                            : engine::RecordJson::ToText(profile);
    }

    // A crash and the next start: the store's unflushed changes are gone (a fresh store over its
    // file, nothing shut down), and new controllers load what is on disk.
    // A kill once the writer has written what it was handed (kills before that are the kill
    // trials' part).
    void RestartAfterAKill() {
        user->FlushSaves();
        OpenPreferences();
        DestroyControllers();
        BuildControllers();
        user->InitUser({});
    }

    void WriteMirror(const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAllText(user->GetCurrentUserPath(), text));
    }
};

TEST_F(ProfileStorageTest, TheLoadTakesTheFirstSourceThatYieldsAProfile) {
    const std::string prefs = ProfileText("FromPrefs", 7);
    const std::string mirror = ProfileText("FromMirror", 9);
    const std::string laterPrefs = ProfileText("FromPrefs", 7, 3);
    std::string upper = UserController::ProfileHash(prefs);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::optional<std::string> hash;
        std::optional<std::string> file;
        std::string nickname;  // "" for a new profile
    };
    const std::vector<Case> cases = {
        {"matching hash beats the mirror", prefs, UserController::ProfileHash(prefs), mirror, "FromPrefs"},
        {"a later save's mirror beats the preferences", laterPrefs, UserController::ProfileHash(laterPrefs),
         ProfileText("FromMirror", 9, 4), "FromMirror"},
        {"a later save's preferences beat the mirror", laterPrefs, UserController::ProfileHash(laterPrefs),
         ProfileText("FromMirror", 9, 2), "FromPrefs"},
        {"an equal number: the preferences", laterPrefs, UserController::ProfileHash(laterPrefs),
         ProfileText("FromMirror", 9, 3), "FromPrefs"},
        {"an unnumbered mirror is older than numbered preferences", laterPrefs,
         UserController::ProfileHash(laterPrefs), mirror, "FromPrefs"},
        {"an unreadable mirror: the preferences", laterPrefs, UserController::ProfileHash(laterPrefs),
         std::string("{broken"), "FromPrefs"},
        {"a later number under a wrong hash counts for nothing", ProfileText("FromPrefs", 7, 99),
         std::string("00"), ProfileText("FromMirror", 9, 4), "FromMirror"},
        {"wrong hash: the mirror", prefs, UserController::ProfileHash(mirror), mirror, "FromMirror"},
        {"upper-case hash does not match", prefs, upper, mirror, "FromMirror"},
        {"wrong hash, no mirror: new", prefs, std::string("00"), std::nullopt, ""},
        {"no hash key: the mirror, not decrypted", OlderProfile, std::nullopt, mirror, "FromMirror"},
        {"no hash key, no mirror: the older form", OlderProfile, std::nullopt, std::nullopt, "Grünwald"},
        {"older form with spaces for '+'", std::string(OlderProfile).replace(45, 1, " "), std::nullopt,
         std::nullopt, "Grünwald"},
        {"undecryptable older form: new", std::string("bm90IGEgcHJvZmlsZQ=="), std::nullopt, std::nullopt,
         ""},
        {"nothing in preferences: the mirror", std::nullopt, std::nullopt, mirror, "FromMirror"},
        {"unreadable mirror: new", std::nullopt, std::nullopt, std::string("{broken"), ""},
        {"nothing stored: new", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        engine::Files::Delete(user->GetCurrentUserPath());
        if (c.stored) {
            store->SetString("current_user", *c.stored);
        }
        if (c.hash) {
            store->SetString("current_user_hash", *c.hash);
        }
        if (c.file) {
            WriteMirror(*c.file);
        }
        log.Clear();
        int loaded = 0;
        auto token = user->OnUserDataLoaded.Add([&] { ++loaded; });
        user->GetUserFromLocalData();
        user->OnUserDataLoaded.Remove(token);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(user->GetNickname(), c.nickname);
        if (c.nickname.empty()) {
            EXPECT_EQ(log.Count("There is no user in local data."), 1);
            EXPECT_EQ(user->GetUserLevel(), 1);
        }
        if (c.nickname == "Grünwald") {
            EXPECT_EQ(user->GetUserLevel(), 42);
            EXPECT_EQ(user->GetGold(), 777);
        }
        if (c.file && *c.file == "{broken") {
            EXPECT_FALSE(engine::Files::Exists(user->GetCurrentUserPath()));  // deleted
        }
        EXPECT_EQ(log.Count("Getting CurrentUser from local data."), c.stored ? 1 : 0);
    }
}

TEST_F(ProfileStorageTest, ASaveStoresTheTextWithItsHashAndAnOwnerOnlyMirrorOfTheSameText) {
    user->InitUser({});
    user->SetGold(12);
    user->FlushSaves();
    const std::string stored = store->GetString("current_user");
    EXPECT_EQ(store->GetString("current_user_hash"),
              engine::Sha256::HashHex(std::string(Prefix) + ProfileSalt + stored));
    auto mirror = engine::Files::ReadAllText(user->GetCurrentUserPath());
    ASSERT_TRUE(mirror);
    EXPECT_EQ(*mirror, stored);
    struct stat info {};
    ASSERT_EQ(::stat(user->GetCurrentUserPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    // Gold forces the write: a store opened afresh on the file sees it.
    engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    EXPECT_EQ(reopened.GetString("current_user"), stored);
}

TEST_F(ProfileStorageTest, AFailedMirrorWriteReachesTheEngineLogOfAShippedRun) {
    user->InitUser({});
    // The locator's wake turned the studio logger off, as in a shipped run.
    ASSERT_FALSE(velto::VeltoLogController::IsLoggingEnabled);
    // A folder where the mirror file belongs: the rename over it fails.
    user->FlushSaves();
    ASSERT_TRUE(engine::Files::Delete(user->GetCurrentUserPath()));
    std::filesystem::create_directories(user->GetCurrentUserPath() / "in the way");
    log.Clear();
    user->SetGold(12);
    user->FlushSaves();
    EXPECT_EQ(log.Count("[UserController] -> Save current user local error -> Cannot "), 1);
    // The preferences copy stands.
    EXPECT_EQ(ProfileOf(store->GetString("current_user")), engine::RecordJson::ToText(user->CurrentUser()));
}

TEST_F(ProfileStorageTest, TheStartUpDefaultsLandInTheStoreAndTheMirror) {
    // A stored profile whose full-life stamp lies too far ahead: its reset is a forced save.
    User stored("1.0");
    stored.FullLifeTimestamp = static_cast<int>(StartUtcMs / 1000) + 100000;
    const std::string text = engine::RecordJson::ToText(stored);
    store->SetString("current_user", text);
    store->SetString("current_user_hash", UserController::ProfileHash(text));
    user->InitUser({});
    user->FlushSaves();
    const std::string expected = store->GetString("current_user");
    EXPECT_EQ(ProfileOf(expected), engine::RecordJson::ToText(user->CurrentUser()));
    auto mirror = engine::Files::ReadAllText(user->GetCurrentUserPath());
    ASSERT_TRUE(mirror);
    EXPECT_EQ(*mirror, expected);
    engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    EXPECT_EQ(reopened.GetString("current_user"), expected);
    // Later changes save at once again.
    user->SetUserLevel(7);
    user->FlushSaves();
    mirror = engine::Files::ReadAllText(user->GetCurrentUserPath());
    ASSERT_TRUE(mirror);
    EXPECT_EQ(ProfileOf(*mirror), engine::RecordJson::ToText(user->CurrentUser()));
}

TEST_F(ProfileStorageTest, TheBackendsPasswordIsHeldInMemoryAndStoredEmpty) {
    user->InitUser({});
    user->ResetUserForFacebookLogin("fb-user", "s3cret-pass");
    EXPECT_EQ(user->GetUserPassword(), "s3cret-pass");
    const std::string stored = store->GetString("current_user");
    EXPECT_NE(stored.find(R"("UserId":"fb-user","Password":"",)"), std::string::npos);
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_FALSE(log.Contains("s3cret"));
    // A profile stored by an older build with a password: kept in memory, written back empty.
    user->FlushSaves();
    User old("1.0");
    old.NickName = "Old";
    old.Password = "legacy-pass";
    const std::string text = engine::RecordJson::ToText(old);
    store->SetString("current_user", text);
    store->SetString("current_user_hash", UserController::ProfileHash(text));
    WriteMirror(text);
    user->GetUserFromLocalData();
    EXPECT_EQ(user->GetUserPassword(), "legacy-pass");
    user->SetUserLevel(3);
    EXPECT_EQ(store->GetString("current_user").find("legacy-pass"), std::string::npos);
}

// The saving process of the kill test is a fresh run of this test binary: a fork of the
// threaded test process could hang on a lock another thread held at the fork, before its first
// save. The run is told the data folder to save in and the descriptor to report on.
constexpr const char* SaveLoopFolderVariable = "QUENDLE_SAVE_LOOP_FOLDER";
constexpr const char* SaveLoopReadyVariable = "QUENDLE_SAVE_LOOP_READY_FD";

// Kills and reaps the saving process, at the latest when the test ends.
class KilledChild final {
public:
    explicit KilledChild(pid_t pid) : _pid(pid) {}
    ~KilledChild() { Kill(); }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    void Kill() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = 0;
        }
    }

private:
    pid_t _pid;
};

TEST_F(ProfileStorageTest, AProfileSurvivesAKillDuringASave) {
    if (const char* folder = std::getenv(SaveLoopFolderVariable)) {
        // The saving run: it dies with the test process and never returns.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int ready = std::atoi(std::getenv(SaveLoopReadyVariable));
        engine::Files::SetDataFolder(folder);
        engine::Preferences::SetCurrent(nullptr);
        store = std::make_unique<engine::Preferences>(std::filesystem::path(folder) /
                                                      engine::Preferences::kFileName);
        engine::Preferences::SetCurrent(store.get());
        user->InitUser({});
        if (user->GetGold() != 1) {
            std::_Exit(1);
        }
        for (int gold = 2;; ++gold) {
            user->SetGold(gold);  // forced: preferences and mirror written at every step
            if (gold == 20) {
                // Reported once it is on disk: the writer may still hold it.
                user->FlushSaves();
                const char byte = 1;
                (void)!::write(ready, &byte, 1);
            }
        }
    }
    user->InitUser({});
    user->SetGold(1);

    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    // The saving run's own fixture folder goes under a temporary directory of its own.
    const std::filesystem::path childTemp = DataFolder() / "child-tmp";
    std::filesystem::create_directories(childTemp);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    const int childReady = 3;
    environment.push_back(std::string(SaveLoopFolderVariable) + "=" + DataFolder().string());
    environment.push_back(std::string(SaveLoopReadyVariable) + "=" + std::to_string(childReady));
    environment.push_back("TMPDIR=" + childTemp.string());
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<char*> argv = {program.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], childReady);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    ASSERT_EQ(spawned, 0);
    KilledChild child(pid);

    pollfd reported{.fd = ready[0], .events = POLLIN, .revents = 0};
    ASSERT_EQ(::poll(&reported, 1, 30'000), 1) << "the saving run did not reach 20 gold";
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the saving run ended before 20 gold";
    child.Kill();
    ::close(ready[0]);

    OpenPreferences();
    const std::string stored = store->GetString("current_user");
    EXPECT_EQ(store->GetString("current_user_hash"), UserController::ProfileHash(stored));
    auto mirror = engine::Files::ReadAllText(user->GetCurrentUserPath());
    ASSERT_TRUE(mirror);
    auto fromMirror = engine::RecordJson::FromText<User>(*mirror);
    ASSERT_TRUE(fromMirror);
    EXPECT_GE(fromMirror->Gold, 20);
    user->GetUserFromLocalData();
    EXPECT_GE(user->GetGold(), 20);
}

TEST_F(ProfileStorageTest, ProgressSavedSinceTheLastFlushSurvivesAKill) {
    const int now = static_cast<int>(StartUtcMs / 1000);
    struct Case {
        const char* name;
        std::function<void(UserController&)> play;
        std::function<void(const User&)> check;
    };
    const std::vector<Case> cases = {
        {"a win right after the level's life came back",
         [now](UserController& u) {
             u.SetFullLifeTimestamp(now + 1800);  // forced
             u.SetLastLevelTryCount(0);
             u.SetUserLevel(u.GetUserLevel() + 1);
         },
         [now](const User& p) {
             EXPECT_EQ(p.Level, 2);
             EXPECT_EQ(p.FullLifeTimestamp, now + 1800);
         }},
        {"a purchase's gold and what follows it",
         [now](UserController& u) {
             u.AddGold(500);  // forced
             u.SetLastPurchaseTimestamp(now);
         },
         [now](const User& p) {
             EXPECT_EQ(p.Gold, 500);
             EXPECT_EQ(p.LastPurchaseTimestamp, now);
         }},
        {"a forced save", [](UserController& u) { u.SetIsGdprAccepted(); },
         [](const User& p) { EXPECT_TRUE(p.IsGdprAccepted); }},
        {"plain saves after the start's forced one",
         [](UserController& u) {
             u.SetNickname("Ann");
             u.SetUserLevel(5);
         },
         [](const User& p) {
             EXPECT_EQ(p.NickName, "Ann");
             EXPECT_EQ(p.Level, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
        engine::Files::Delete(user->GetCurrentUserPath());
        RestartAfterAKill();
        c.play(*user);
        RestartAfterAKill();
        c.check(user->CurrentUser());
        // The next save is numbered above both copies, so it is the one the load after it takes.
        user->SetUserHighScore(77);
        RestartAfterAKill();
        EXPECT_EQ(user->GetUserHighScore(), 77);
        c.check(user->CurrentUser());
    }
}

TEST_F(ProfileStorageTest, SettingsAreReadPlainWithTheirMarkAndDecryptedWithoutIt) {
    auto& settings = engine.GetWorld().CreateObject("Settings").AddComponent<SettingsController>();
    store->SetString("settings", OlderSettings);
    settings.GetSettingsFromLocalData();
    EXPECT_TRUE(settings.IsAudioMuted());

    store->SetString("settings", R"({"IsAudioMuted":true})");
    store->SetString("settings_hash", "null");
    settings.GetSettingsFromLocalData();
    EXPECT_TRUE(settings.IsAudioMuted());

    settings.MuteAudio();
    settings.MuteAudio();
    EXPECT_TRUE(settings.IsAudioMuted());
    EXPECT_EQ(store->GetString("settings"), R"({"IsAudioMuted":true})");
    EXPECT_EQ(store->GetString("settings_hash"), "null");
    engine::Preferences reopened(DataFolder() / engine::Preferences::kFileName);
    EXPECT_FALSE(reopened.HasKey("settings"));  // not forced to disk
}

}  // namespace
}  // namespace quendle
