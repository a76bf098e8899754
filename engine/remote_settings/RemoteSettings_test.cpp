/*
 * Checks that typed reads return a fallback when a key is absent or holds another type, that a
 * load swaps the whole content, and that a refused load changes nothing. JSON arrives as text, as
 * a value and from files in a temporary folder.
 */
#include "engine/remote_settings/RemoteSettings.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

TEST(RemoteSettings, TypedReadsFallBackWhenMissingOrOfAnotherType) {
    RemoteSettings settings;
    ASSERT_TRUE(settings.LoadText(
        R"({"AbTestValue":2,"Timeout":30,"Ratio":0.75,"Host":"example.test","Enabled":true,"Fraction":1.5})"));
    EXPECT_EQ(settings.GetInt("AbTestValue"), 2);
    EXPECT_EQ(settings.GetInt("ConnectionTimeout", 15), 15);
    // 1.5 is not cut down to 1: an integer read treats a fraction as another type, though GetFloat
    // accepts the integer 30 below.
    EXPECT_EQ(settings.GetInt("Fraction", -1), -1);
    EXPECT_EQ(settings.GetInt("Host", -1), -1);
    EXPECT_EQ(settings.GetFloat("Ratio"), 0.75f);
    EXPECT_EQ(settings.GetFloat("Timeout"), 30.0f);
    EXPECT_EQ(settings.GetString("Host"), "example.test");
    EXPECT_EQ(settings.GetString("Timeout", "none"), "none");
    EXPECT_TRUE(settings.GetBool("Enabled"));
    EXPECT_TRUE(settings.GetBool("Missing", true));
    EXPECT_TRUE(settings.HasKey("Fraction"));
    EXPECT_EQ(settings.Keys(),
              (std::vector<std::string>{"AbTestValue", "Timeout", "Ratio", "Host", "Enabled", "Fraction"}));
    ASSERT_TRUE(settings.LoadText(
        R"({"Big":9007199254740993,"Min":-9223372036854775808,"Over":9223372036854775808})"));
    // 2^53 + 1 does not fit a double, so an exact match shows that integers are not read through
    // floating point. Over is one past INT64_MAX and gives the fallback.
    EXPECT_EQ(settings.GetLong("Big"), 9007199254740993);
    EXPECT_EQ(settings.GetLong("Min"), INT64_MIN);
    EXPECT_EQ(settings.GetLong("Over", -1), -1);
    EXPECT_EQ(settings.GetLong("Missing", 7), 7);
}

TEST(RemoteSettings, AnUpdateReplacesEverythingThenRaisesTheEvent) {
    RemoteSettings settings;
    std::vector<int> seen;
    // The handler reads the settings itself, so seeing 30 and then 45 proves the new values are in
    // place before the event.
    settings.Updated.Add([&] { seen.push_back(settings.GetInt("Timeout", -1)); });
    ASSERT_TRUE(settings.LoadText(R"({"Timeout":30,"Old":1})"));
    ASSERT_TRUE(settings.Update(JsonValue{{"Timeout", 45}}));
    EXPECT_EQ(seen, (std::vector<int>{30, 45}));
    EXPECT_FALSE(settings.HasKey("Old"));
}

TEST(RemoteSettings, RejectedUpdatesKeepTheSettingsAndRaiseNothing) {
    const TempFolder dir("remote");
    ASSERT_TRUE(Files::WriteAllText(dir / "good.json", R"({"Timeout":12})"));
    ASSERT_TRUE(Files::WriteAllText(dir / "bad.json", R"({"Timeout":)"));

    RemoteSettings settings;
    int raised = 0;
    settings.Updated.Add([&] { ++raised; });
    ASSERT_TRUE(settings.LoadFile(dir / "good.json"));
    // Capturing starts after the good load, so the three counted lines come from the missing file,
    // the cut-off JSON and the top-level array.
    LogCapture log;
    EXPECT_FALSE(settings.LoadFile(dir / "missing.json"));
    EXPECT_FALSE(settings.LoadFile(dir / "bad.json"));
    EXPECT_FALSE(settings.LoadText("[1,2]"));
    EXPECT_EQ(settings.GetInt("Timeout"), 12);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log.Count("Remote settings not updated"), 3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "bad.json: invalid JSON"));
}

}  // namespace
}  // namespace engine
