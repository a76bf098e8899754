/*
 * Runs the whole program inside the test process through QuendleMain, headless and on a data
 * folder of its own, then reads back the JSON files the run dumped and the lines it logged. One
 * test starts the program twice on the same folder, so that the second start finds what the first
 * one stored. The other compares the player-modelling dump with the stored preferences of the same
 * run, then makes that dump fail. The fixture clears the ambient state around each test, because
 * both tests run the program more than once in one process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/QuendleMain.h"
#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"

namespace app {
namespace {

class FrameworkDataRun : public ::testing::Test {
protected:
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders. An id can come round again, so whatever an earlier process left under the
    // same name is removed first.
    FrameworkDataRun()
        : folder(std::filesystem::temp_directory_path() /
                 ("quendle-framework-data-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
        engine::AmbientRegistry::ResetAll();
    }
    ~FrameworkDataRun() override {
        engine::AmbientRegistry::ResetAll();
        std::filesystem::remove_all(folder);
    }

    // Each call uses the same data folder and overwrites prefs.json. A status of 0 also means that
    // the preferences dump was written, since a failed dump gives 1.
    int Run() {
        return QuendleMain({"--headless", "--frames", "120", "--data-dir", (folder / "data").string(),
                            "--dump-prefs", (folder / "prefs.json").string()});
    }

    std::filesystem::path folder;
};

TEST_F(FrameworkDataRun, AFreshDataFolderGetsTheSevenRecordsAndTheNextRunLoadsThemInOnePass) {
    {
        // The inner block ends this capture before the second run, so that each count covers one
        // run only.
        engine::LogCapture log;
        ASSERT_EQ(Run(), 0);
        // The first run finds no stored record, logs an error for each of the seven and must still
        // end with status 0.
        EXPECT_EQ(log.Count("ERROR: Data does not exist"), 7);
    }
    const auto text = engine::Files::ReadAllText(folder / "prefs.json");
    ASSERT_TRUE(text);
    const auto prefs = engine::Json::Parse(*text);
    ASSERT_TRUE(prefs) << prefs.Error();
    // Each record is stored as a string that is itself JSON text, so it is taken out as a string
    // and parsed a second time.
    for (const char* key : {"public_account_data", "private_account_data", "inventory_data", "currency_data",
                            "tracking_data", "player_data", "advertisement_data"}) {
        ASSERT_TRUE(prefs->contains(key)) << key;
        EXPECT_TRUE(engine::Json::Parse((*prefs)[key].get<std::string>())->is_object()) << key;
    }

    engine::LogCapture log;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(log.Count("ERROR: Data does not exist"), 0);
    EXPECT_EQ(log.Count("INFO: Data Loaded Succesfully"), 7);
}

TEST_F(FrameworkDataRun, TheModellingDumpAgreesWithTheStoredRecordsAndAnUnwritablePathFailsTheRun) {
    const std::vector<std::string> run{"--headless",
                                       "--frames",
                                       "60",
                                       "--data-dir",
                                       (folder / "data").string(),
                                       "--dump-prefs",
                                       (folder / "prefs.json").string()};
    std::vector<std::string> withDump = run;
    withDump.insert(withDump.end(), {"--dump-ml", (folder / "ml.json").string()});
    ASSERT_EQ(QuendleMain(withDump), 0);
    const auto prefs = engine::Json::Parse(*engine::Files::ReadAllText(folder / "prefs.json"));
    const auto ml = engine::Json::Parse(*engine::Files::ReadAllText(folder / "ml.json"));
    ASSERT_TRUE(prefs && ml);
    for (const char* container : {"session-container", "level-container", "rewarded-ad-container",
                                  "interstitial-ad-container", "banner-ad-container"}) {
        const auto stored = engine::Json::Parse((*prefs)[container].get<std::string>());
        ASSERT_TRUE(stored) << container;
        EXPECT_EQ((*ml)["records"][container].get<std::size_t>(), (*stored)["_entries"].size()) << container;
        for (const auto& entry : (*stored)["_entries"]) {
            // A detail record has a preference key of its own. An entry with GUID "g1" and tag "t"
            // needs the key "ml-detail-g1-t".
            for (const auto& tag : entry["_detailTags"]) {
                EXPECT_TRUE(prefs->contains("ml-detail-" + entry["_entryGUID"].get<std::string>() + "-" +
                                            tag.get<std::string>()));
            }
        }
    }
    EXPECT_EQ((*ml)["features"].size(), 31u);
    EXPECT_EQ((*ml)["features"]["LevelsReachedUpto"].get<float>(), 1.0f);
    EXPECT_EQ((*ml)["models"]["HardcoreUserModel"]["Probability"].get<float>(), 0.5f);

    engine::LogCapture log;
    std::vector<std::string> unwritable = run;
    // The path runs through prefs.json, which the first run left as a regular file. No folder can
    // be made there, so the write fails whatever rights the user has.
    unwritable.insert(unwritable.end(), {"--dump-ml", (folder / "prefs.json" / "ml.json").string()});
    // Only the dump fails here: the run itself goes to its end, hence status 1 and not the 2 of a
    // run that could not start.
    EXPECT_EQ(QuendleMain(unwritable), 1);
    EXPECT_TRUE(log.Contains("Could not write the player-modelling dump"));
}

}  // namespace
}  // namespace app
