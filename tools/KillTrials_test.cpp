#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TempFolder.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/meta/profile/UserController.h"
#include "tools/RunSaves.h"
#include "tools/StoredProfileCheck.h"

namespace quendle::tools {
namespace {

namespace fs = std::filesystem;

// A data folder in which the real profile controller made two saves, with the log it wrote.
class KillTrialsTest : public ::testing::Test {
protected:
    KillTrialsTest() {
        fs::create_directories(Data());
        GameBackendSettings settings;
        settings.profileHashSalt = "tstprofil";
        GameBackendSettings::SetCurrent(settings);
        engine::Log::OpenFile(Log());
        engine::Files::SetDataFolder(Data());
        {
            engine::Preferences preferences(Data() / engine::Preferences::kFileName);
            engine::Preferences::SetCurrent(&preferences);
            engine::Engine engine;
            auto& user = engine.GetWorld().CreateObject("Controllers").AddComponent<UserController>();
            user.GetUserFromLocalData();
            // Each save on disk before the next: the writer would take only the latter.
            user.SetGold(10);
            user.FlushSaves();
            _first = Stored(user);
            user.SetGold(25);
            user.FlushSaves();
            _last = Stored(user);
            engine::Preferences::SetCurrent(nullptr);
        }
        engine::Files::SetDataFolder({});
        engine::Log::CloseFile();
    }

    ~KillTrialsTest() override { GameBackendSettings::SetCurrent(GameBackendSettings{}); }

    // The profile as its latest save stored it, digest of the stored text included.
    static SavedProgress Stored(const UserController& user) {
        return SavedProgress::Of(
            user.CurrentUser(), user.SaveSequence(),
            UserController::ProfileHash(UserController::StoredText(user.CurrentUser(), user.SaveSequence())));
    }

    fs::path Data() const { return _root / "data"; }
    fs::path Log() const { return _root / "run.log"; }
    StoredProfileCheck::Findings Check() const { return StoredProfileCheck(_root / "check").Check(Data()); }

    engine::TempFolder _root{"kill-trials"};
    SavedProgress _first;
    SavedProgress _last;
};

TEST_F(KillTrialsTest, ReadsTheSavesTheGameLogsAndFindsTheLastOneStored) {
    const RunSaves saves = RunSaves::Read(Log());
    ASSERT_TRUE(saves.lastSaved.has_value());
    // The digest the save line names is the stored text's.
    EXPECT_EQ(*saves.lastSaved, _last);
    EXPECT_EQ(_last.gold, 25);
    EXPECT_FALSE(_last.digest.empty());
    EXPECT_GT(_last.save, _first.save);
    EXPECT_TRUE(saves.unfinished.empty());

    const StoredProfileCheck::Findings found = Check();
    EXPECT_FALSE(found.empty);
    EXPECT_TRUE(found.hashValid);
    EXPECT_EQ(found.loaded, _last);
    EXPECT_TRUE(found.halfWritten.empty());
    EXPECT_TRUE(found.unfinishedWrites.empty());
}

TEST_F(KillTrialsTest, ALogEndingInsideASaveNamesItUnfinished) {
    std::vector<std::string> lines;
    {
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
    }
    ASSERT_NE(lines.back().find("the profile is saved"), std::string::npos) << lines.back();
    lines.pop_back();
    {
        std::ofstream out(Log(), std::ios::trunc);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
    }

    const RunSaves saves = RunSaves::Read(Log());
    EXPECT_EQ(saves.unfinished, std::vector<SavedProgress>{_last});
    ASSERT_TRUE(saves.lastSaved.has_value());
    EXPECT_EQ(*saves.lastSaved, _first);
}

TEST_F(KillTrialsTest, FindsWhatACrashLeftBroken) {
    const fs::path mirror = Data() / UserController::CurrentUserFileName;
    std::ofstream(Data() / (std::string(UserController::CurrentUserFileName) + ".tmp.123.0")) << "{\"Lev";
    std::ofstream(mirror, std::ios::trunc) << "{\"Level\":";

    const StoredProfileCheck::Findings found = Check();
    EXPECT_EQ(found.unfinishedWrites, std::vector<std::string>{"current_user.tmp.123.0"});
    ASSERT_EQ(found.halfWritten.size(), 1u);
    EXPECT_NE(found.halfWritten[0].find("does not read"), std::string::npos) << found.halfWritten[0];
    // The store still holds the last save.
    EXPECT_TRUE(found.hashValid);
    EXPECT_EQ(found.loaded, _last);
    // The check works on a copy: the data folder is left as the crash left it.
    EXPECT_TRUE(fs::exists(mirror));
}

// The folders below the data folder are looked at as closely as the top one.
TEST_F(KillTrialsTest, FindsWhatACrashLeftBrokenInEveryFolder) {
    fs::create_directories(Data() / "device");
    fs::create_directories(Data() / "remote_config");
    std::ofstream(Data() / "device" / "app_analytics.jsonl") << "{\"call\":\"start\"}\n{\"call\":\"ev";
    std::ofstream(Data() / "device" / "game_analytics.jsonl") << "{\"call\":\"start\"}\nnot json\n";
    std::ofstream(Data() / "device" / "attribution.jsonl") << "{\"call\":\"start\"}\n";
    std::ofstream(Data() / "remote_config" / "activated.json") << "{\"interstitialAdFrequency\": ";
    std::ofstream(Data() / "remote_config" / "activated.json.tmp.123.0") << "{";

    const StoredProfileCheck::Findings found = Check();
    EXPECT_EQ(found.unfinishedWrites, std::vector<std::string>{"remote_config/activated.json.tmp.123.0"});
    std::vector<std::string> halfWritten = found.halfWritten;
    std::sort(halfWritten.begin(), halfWritten.end());
    EXPECT_EQ(halfWritten, (std::vector<std::string>{"device/app_analytics.jsonl (line 2 is cut short)",
                                                     "device/game_analytics.jsonl (line 2 does not read)",
                                                     "remote_config/activated.json (does not read)"}));
    EXPECT_EQ(found.loaded, _last);
}

TEST_F(KillTrialsTest, FrameworkRecordsAndPendingEventsThatDoNotReadAreReported) {
    {
        engine::Preferences preferences(Data() / engine::Preferences::kFileName);
        preferences.SetString("currency_data", "{\"currencies\": [");
        preferences.SetString("tracking_data", "{}");
        preferences.SetString("norvo_event_7", "not an event");
        ASSERT_TRUE(preferences.Save());
    }
    const StoredProfileCheck::Findings found = Check();
    std::vector<std::string> halfWritten = found.halfWritten;
    std::sort(halfWritten.begin(), halfWritten.end());
    EXPECT_EQ(halfWritten, (std::vector<std::string>{"the framework record currency_data (does not read)",
                                                     "the pending event norvo_event_7 (does not read)"}));
}

TEST_F(KillTrialsTest, AStoredProfileWhoseHashDoesNotMatchIsReported) {
    {
        engine::Preferences preferences(Data() / engine::Preferences::kFileName);
        preferences.SetString(UserController::CurrentUserHashKey, "0000");
        ASSERT_TRUE(preferences.Save());
    }
    EXPECT_FALSE(Check().hashValid);
}

// A stored profile that differs from the saved one only outside the values the save line shows
// (here the nickname), under the same save number and a valid hash, is not the saved profile.
TEST_F(KillTrialsTest, AStoredProfileThatDiffersAnywhereIsNotTheSavedOne) {
    {
        engine::Preferences preferences(Data() / engine::Preferences::kFileName);
        std::string text = preferences.GetString(UserController::CurrentUserKey);
        const std::string member = "\"NickName\":\"";
        const std::size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << text;
        text.insert(at + member.size(), "x");
        preferences.SetString(UserController::CurrentUserKey, text);
        preferences.SetString(UserController::CurrentUserHashKey, UserController::ProfileHash(text));
        ASSERT_TRUE(preferences.Save());
    }
    const StoredProfileCheck::Findings found = Check();
    EXPECT_TRUE(found.hashValid);
    EXPECT_EQ(found.loaded.save, _last.save);
    EXPECT_EQ(found.loaded.gold, _last.gold);
    EXPECT_EQ(found.loaded.level, _last.level);
    EXPECT_NE(found.loaded.digest, _last.digest);
    EXPECT_NE(found.loaded, _last);
}

TEST_F(KillTrialsTest, ASaveFinishedSettlesTheSavesBegunBeforeItAndLeavesTheLaterOnesOpen) {
    const User user("1.0");
    auto digest = [](std::int64_t save) { return "d" + std::to_string(save); };
    auto progress = [&](std::int64_t save) { return SavedProgress::Of(user, save, digest(save)); };
    {
        std::ofstream out(Log(), std::ios::trunc);
        auto line = [&](std::string_view kind, std::int64_t save) {
            out << "[Log] UserController: " << kind << UserController::SavedProgress(user, save, digest(save))
                << '\n';
        };
        // 1 and 2 were handed over while the writer was busy; it took 3, passing them over.
        for (const std::int64_t save : {1, 2, 3}) {
            line("saving the profile: ", save);
        }
        line("the profile is saved: ", 3);
        line("saving the profile: ", 4);
        line("saving the profile: ", 5);
    }
    const RunSaves saves = RunSaves::Read(Log());
    ASSERT_TRUE(saves.lastSaved.has_value());
    EXPECT_EQ(*saves.lastSaved, progress(3));
    EXPECT_EQ(saves.unfinished, (std::vector<SavedProgress>{progress(4), progress(5)}));
    EXPECT_TRUE(saves.Unfinished(progress(4)));
    EXPECT_FALSE(saves.Unfinished(progress(2)));
}

}  // namespace
}  // namespace quendle::tools
