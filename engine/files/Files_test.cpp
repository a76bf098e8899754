/*
 * Runs Files against real folders and files on disk, with the fixture handing each test a folder
 * to work in and a sorted listing of what is left there. The data folder override, the environment
 * variables and the umask belong to the whole process, so a test that changes one sets it back
 * before it ends. Killed writers are imitated by planting files named after the pid of a child
 * that has already exited, next to files named after pids that are still running.
 */
#include "engine/files/Files.h"
#include "engine/testing/FileModes.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// The listing covers the top level alone: a file at deep/er/current_user shows up as "deep".
class FilesTest : public ::testing::Test {
protected:
    // Everything in the folder: a failed or finished write leaves no temporary file behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dir)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no particular order; sorting lets tests compare
        // with a written-out list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before _dir, whose initialiser reads its path.
    TempFolder _folder{"files"};
    std::filesystem::path _dir = _folder.Path();
};

// Sets or clears an environment variable for one scope.
class ScopedEnv final {
public:
    // An empty optional unsets the variable, while an empty string sets it to nothing. The old
    // value is copied into a string first, because the pointer from getenv may not outlive the
    // setenv call.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was unset before is unset again, not left behind as an empty one.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the scope; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(FilesTest, DataFolderFollowsTheBaseDirectoryRulesAndTheOverride) {
    struct Case {
        // Unset (nullopt) and set but empty ("") are separate cases that must both lead to the
        // default under HOME.
        std::optional<std::string> xdg;
        std::string expected;
    };
    ScopedEnv home("HOME", "/home/player");
    for (const auto& [xdg, expected] :
         {Case{"/data/xdg", "/data/xdg/quendle"}, Case{"relative/xdg", "/home/player/.local/share/quendle"},
          Case{"", "/home/player/.local/share/quendle"},
          Case{std::nullopt, "/home/player/.local/share/quendle"}}) {
        // Lives for one round of the loop, so each case starts from the variable's original state.
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Files::DataFolder(), expected) << xdg.value_or("(unset)");
    }
    Files::SetDataFolder(_dir / "custom");
    EXPECT_EQ(Files::DataFolder(), _dir / "custom");
    // Clears the override, which would otherwise carry over into later tests in this process.
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), Files::DefaultDataFolder());
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndReadGivesItBack) {
    auto path = _dir / "deep" / "er" / "current_user";
    // The length is given because the text holds a NUL: 5 + 1 + 4 + 1 + 1 = 12 bytes. Without it
    // the string would end after "first".
    const std::string binary("first\0line\n\xFF", 12);
    ASSERT_TRUE(Files::WriteAllText(path, binary));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path).Value(), binary);

    // Shorter than the 12 bytes before it, so a write that did not cut the old file would leave a
    // tail.
    ASSERT_TRUE(Files::WriteAllText(path, "short"));
    EXPECT_EQ(Files::ReadAllText(path).Value(), "short");
    // An empty file reads back as a success with empty text, not as a failure.
    ASSERT_TRUE(Files::WriteAllText(path, ""));
    EXPECT_EQ(Files::ReadAllText(path).Value(), "");

    std::string large(300000, 'z');
    ASSERT_TRUE(Files::WriteAllText(_dir / "large", large));
    EXPECT_EQ(Files::ReadAllText(_dir / "large").Value(), large);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"deep", "large"}));
    // "deep" is there, as the listing above shows, but it is a folder: Exists answers for files
    // only.
    EXPECT_FALSE(Files::Exists(_dir / "deep"));
    EXPECT_FALSE(Files::Exists(_dir / "nothing"));
}

// A process that has ended: its pid names no running writer.
std::string EndedProcess() {
    // The child leaves through _exit, so it runs none of the test program's exit handlers and does
    // not flush output buffers copied from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The pid counts as ended only once waitpid has reaped the child; until then a zombie still
    // holds it.
    return std::to_string(child);
}

TEST_F(FilesTest, AWriteTakesAwayTheTemporaryFilesOfKilledWritersOfTheSameFile) {
    const std::string gone = EndedProcess();
    const std::string self = std::to_string(::getpid());
    // A temporary file is named after its target, then ".tmp.", the writer's pid and a number. Of
    // these six, the two that pair current_user with the ended pid should go; "x" is no pid, and
    // the settings file belongs to another target.
    for (const std::string& name :
         std::vector<std::string>{"current_user.tmp." + gone + ".0", "current_user.tmp." + gone + ".7",
                                  "current_user.tmp." + self + ".99", "current_user.tmp.1.0",
                                  "current_user.tmp.x", "settings.tmp." + gone + ".0"}) {
        // Planting with WriteAllText is harmless here: each write cleans up for the name it is
        // given, and no planted file is a temporary of another.
        ASSERT_TRUE(Files::WriteAllText(_dir / name, "{\"Lev"));
    }

    ASSERT_TRUE(Files::WriteAllText(_dir / "current_user", "{}"));

    // This process's own and a live process's (pid 1) may still be renamed; other files stay.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"current_user", "current_user.tmp.1.0",
                                                   "current_user.tmp." + self + ".99", "current_user.tmp.x",
                                                   "settings.tmp." + gone + ".0"}));
}

TEST_F(FilesTest, AStartTakesAwayTheTemporaryFilesOfKilledWritersInEveryFolder) {
    const std::string gone = EndedProcess();
    const std::string self = std::to_string(::getpid());
    // One file at the top and two in subfolders, which WriteAllText creates, so the removal has to
    // descend.
    const std::vector<std::string> left{"preferences_mirror.tmp." + gone + ".0",
                                        "device/app_analytics.jsonl.tmp." + gone + ".3",
                                        "remote_config/activated.json.tmp." + gone + ".12"};
    // The reasons to stay, in order: this process's pid, the live pid 1, no pid at all, a pid
    // without the closing number, and no target name before ".tmp.".
    const std::vector<std::string> kept{"device/identifier.tmp." + self + ".1", "remote_config/a.tmp.1.0",
                                        "device/b.tmp.x", "device/c.tmp." + gone, ".tmp." + gone + ".0"};
    for (const auto& name : left) {
        ASSERT_TRUE(Files::WriteAllText(_dir / name, "{\"Lev"));
    }
    for (const auto& name : kept) {
        ASSERT_TRUE(Files::WriteAllText(_dir / name, "{}"));
    }

    EXPECT_EQ(Files::RemoveLeftTemporaries(_dir), 3);

    for (const auto& name : left) {
        EXPECT_FALSE(Files::Exists(_dir / name)) << name;
    }
    // Live writers' files and names no writer gives stay.
    for (const auto& name : kept) {
        EXPECT_TRUE(Files::Exists(_dir / name)) << name;
    }
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(Files::RemoveLeftTemporaries(_dir / "missing"), 0);
}

TEST_F(FilesTest, CredentialFilesAreOwnerOnlyWhateverTheUmask) {
    // With nothing masked, the mode a file is created with shows unchanged: 0666 for a shared one.
    mode_t old = ::umask(0);
    auto path = _dir / "token";
    ASSERT_TRUE(Files::WriteAllText(path, "open"));
    EXPECT_EQ(ModeOf(path), 0666u);
    // The file already exists with mode 0666. The new access must win over the mode of the file it
    // replaces.
    ASSERT_TRUE(Files::WriteAllText(path, "secret", FileAccess::OwnerOnly));
    EXPECT_EQ(ModeOf(path), 0600u);
    ::umask(022);
    ASSERT_TRUE(Files::WriteAllText(_dir / "shared", "x"));
    // 0666 less the masked bits 022 leaves 0644.
    EXPECT_EQ(ModeOf(_dir / "shared"), 0644u);
    ::umask(old);
}

TEST_F(FilesTest, TheDataFolderIsOwnerOnlyWhateverTheUmaskAndHowAnOlderBuildLeftIt) {
    // Held in an optional so that it can be ended before the test does. While it lasts, a plain
    // create_directory gives 0777, as asserted below.
    auto permissive = std::make_optional<PermissiveUmask>();
    const auto made = _dir / "made" / "data";
    ASSERT_TRUE(Files::MakeOwnerOnlyFolder(made));
    // The missing parent is made private too, not just the last folder of the path.
    EXPECT_EQ(ModeOf(_dir / "made"), 0700u);
    EXPECT_EQ(ModeOf(made), 0700u);
    // An older build's folder, open to all: only the owner keeps access.
    const auto left = _dir / "left";
    std::filesystem::create_directory(left);
    ASSERT_EQ(ModeOf(left), 0777u);
    ASSERT_TRUE(Files::MakeOwnerOnlyFolder(left));
    EXPECT_EQ(ModeOf(left), 0700u);
    // Folders that exist are left alone when only the missing ones are asked for.
    ASSERT_TRUE(Files::CreateOwnerOnlyFolders(left / "inner"));
    ::chmod(left.c_str(), 0755);
    // Both folders exist by now, so the 0755 just set on the outer one has to survive the call.
    ASSERT_TRUE(Files::CreateOwnerOnlyFolders(left / "inner"));
    EXPECT_EQ(ModeOf(left), 0755u);
    EXPECT_EQ(ModeOf(left / "inner"), 0700u);
    permissive.reset();
    ASSERT_TRUE(Files::WriteAllText(_dir / "file", "x"));
    // A plain file stands where a folder is needed, so the call must fail and its message must
    // contain that file's path.
    const auto refused = Files::MakeOwnerOnlyFolder(_dir / "file" / "data");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find((_dir / "file").string()), std::string::npos) << refused.Error();
}

TEST_F(FilesTest, FailuresNameTheFileAndTheReason) {
    auto missing = Files::ReadAllText(_dir / "missing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "Cannot read " + (_dir / "missing").string() + ": No such file or directory");

    ASSERT_TRUE(Files::WriteAllText(_dir / "plain", "x"));
    // "plain" is a file, so no folder can be made for the child. Only the path is checked here,
    // not the wording of the reason.
    auto underFile = Files::WriteAllText(_dir / "plain" / "child", "y");
    ASSERT_FALSE(underFile);
    EXPECT_NE(underFile.Error().find((_dir / "plain" / "child").string()), std::string::npos)
        << underFile.Error();

    // The rename over a folder fails: the temporary file must not be left behind.
    std::filesystem::create_directories(_dir / "folder" / "inside");
    auto overFolder = Files::WriteAllText(_dir / "folder", "z");
    ASSERT_FALSE(overFolder);
    EXPECT_TRUE(overFolder.Error().starts_with("Cannot write " + (_dir / "folder").string() + ": "))
        << overFolder.Error();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "plain"}));

    EXPECT_TRUE(Files::Delete(_dir / "plain"));
    EXPECT_FALSE(Files::Exists(_dir / "plain"));
    EXPECT_TRUE(Files::Delete(_dir / "plain")) << "deleting what is not there succeeds";
    // The folder still contains "inside", so it cannot be removed the way an empty one could.
    auto folder = Files::Delete(_dir / "folder");
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.Error().starts_with("Cannot delete " + (_dir / "folder").string())) << folder.Error();
}

}  // namespace
}  // namespace engine
