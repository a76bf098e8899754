#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/QuendleMain.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/settings/Settings.h"

namespace app {
namespace {

class FrameworkDataRun : public ::testing::Test {
protected:
    FrameworkDataRun()
        : folder(std::filesystem::temp_directory_path() /
                 ("quendle-framework-data-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder);
        engine::Settings::Reset();
    }
    ~FrameworkDataRun() override {
        engine::Settings::Reset();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    int Run() {
        return QuendleMain({"--headless", "--frames", "120", "--data-dir", (folder / "data").string(),
                            "--dump-prefs", (folder / "prefs.json").string()});
    }

    std::filesystem::path folder;
};

TEST_F(FrameworkDataRun, AFreshDataFolderGetsTheSevenRecordsAndTheNextRunLoadsThemInOnePass) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(log.Count("ERROR: Data does not exist"), 7);
    }
    const auto text = engine::Files::ReadAllText(folder / "prefs.json");
    ASSERT_TRUE(text);
    const auto prefs = engine::Json::Parse(*text);
    ASSERT_TRUE(prefs) << prefs.Error();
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

}  // namespace
}  // namespace app
