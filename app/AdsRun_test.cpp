#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/Files.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    const auto text = engine::Files::ReadAllText(file);
    // A file that cannot be read counts as empty, so a missing log or record fails the searches
    // below instead of crashing.
    return text ? *text : std::string();
}

int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

// A headless run whose settings file scripts the ad-mediation stand-in: the framework starts,
// the ads load, failed loads back off, and the stand-in's record lands in the data folder.
TEST(AdsRunTest, AScriptedStandInLoadsBacksOffAndKeepsItsRecordInTheDataFolder) {
    const fs::path folder = fs::path(testing::TempDir()) / (std::to_string(getpid()) + "-ads-run");
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(engine::Files::WriteAllText(
        folder / "settings.json",
        R"({"AdMediation": {"adUnits": [{"adUnitId": "quendle-interstitial", "load": {"failFirst": 2}}]}})"));
    // The back-offs of 2 and 4 seconds add up to 6, well within the 20 passed here.
    const std::string command =
        std::string(QUENDLE_EXECUTABLE) + " --headless --real-seconds 20 --data-dir " +
        (folder / "data").string() + " --settings " + (folder / "settings.json").string() + " --dump-log " +
        (folder / "log.txt").string() + " > " + (folder / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(folder / "out.txt");

    const std::string log = Read(folder / "log.txt");
    EXPECT_NE(log.find("[Max AD PROVIDER] SDK Initialized"), std::string::npos);
    EXPECT_NE(log.find("[Max AD PROVIDER] - interstitial ad request in 2 seconds"), std::string::npos);
    EXPECT_NE(log.find("[Max AD PROVIDER] - interstitial ad request in 4 seconds"), std::string::npos);
    EXPECT_NE(log.find("[MAX AD PROVIDER] OnInterstitialLoadedEvent"), std::string::npos);
    EXPECT_NE(log.find("[MAX AD PROVIDER] OnRewardedVideoLoaded"), std::string::npos);
    const std::string record = Read(folder / "data" / "device" / "ad_mediation.jsonl");
    // Two scripted failures and the load that succeeds make three calls.
    EXPECT_EQ(Count(record, "\"call\":\"LoadInterstitial\""), 3);
    EXPECT_NE(record.find("\"keySet\":true"), std::string::npos);
    // An empty file would pass this too, but the checks above have then already failed the test.
    EXPECT_EQ(record.find("quendle-dev-ad-mediation-key"), std::string::npos);
    EXPECT_EQ(log.find("quendle-dev-ad-mediation-key"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
