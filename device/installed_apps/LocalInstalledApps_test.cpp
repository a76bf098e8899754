/*
 * Checks that an answer follows the settings record as it stands at the call, and that each
 * question lands in the call record both in memory and on disk.
 */
#include "device/installed_apps/LocalInstalledApps.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

class LocalInstalledAppsTest : public ::testing::Test {
protected:
    // The call record is written under the data folder, so this has to be set before a test makes
    // its LocalInstalledApps.
    LocalInstalledAppsTest() { engine::Files::SetDataFolder(folder.Path()); }
    // Settings outlive the fixture, so they are reset here to keep this record out of later tests.
    ~LocalInstalledAppsTest() override { engine::Settings::Reset(); }

    engine::TempFolder folder;
};

TEST_F(LocalInstalledAppsTest, AnswersFromTheRecordAtEachCallAndRecordsEveryQuestion) {
    engine::Settings::SetCurrent(InstalledAppsSettings{{"io.metamask"}});
    LocalInstalledApps apps;

    EXPECT_TRUE(apps.IsInstalled("io.metamask"));
    EXPECT_FALSE(apps.IsInstalled("com.wallet.crypto.trustapp"));
    // Installed while the app was away: the next call finds it.
    engine::Settings::SetCurrent(InstalledAppsSettings{{"io.metamask", "com.wallet.crypto.trustapp"}});
    EXPECT_TRUE(apps.IsInstalled("com.wallet.crypto.trustapp"));
    EXPECT_FALSE(apps.IsInstalled("IO.METAMASK"));

    const auto calls = apps.Record().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1]["identifier"], "com.wallet.crypto.trustapp");
    EXPECT_EQ(calls[1]["installed"], false);
    // Same question as calls[1], asked again after the record was replaced.
    EXPECT_EQ(calls[2]["installed"], true);
    const auto text = engine::Files::ReadAllText(apps.Record().Path());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"call\":\"IsInstalled\""), std::string::npos);
}

}  // namespace
}  // namespace device
