/*
 * Checks the event rules and what reaches the record, by reading it both through Record() and as
 * the file on disk. The second view matters for ids: a value kept out of the parsed calls must be
 * absent from the raw text too.
 */
#include "device/app_analytics/LocalAppAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

// Each test gets a fresh fixture, so no record carries over. The data folder is set before a test
// creates its service and reset in the destructor body, while _folder still exists.
class LocalAppAnalyticsTest : public ::testing::Test {
protected:
    LocalAppAnalyticsTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalAppAnalyticsTest() override { engine::Files::SetDataFolder({}); }

    engine::TempFolder _folder{"app-analytics"};
};

TEST_F(LocalAppAnalyticsTest, EventsBeforeTheDefaultAppAndBadNamesAreRefused) {
    LocalAppAnalytics analytics;
    analytics.LogEvent("level_start");
    EXPECT_EQ(analytics.Record().Calls().back()["refused"], "not started");
    analytics.DefaultApp();
    // Each name breaks one rule: no characters, a leading digit, a character outside the allowed
    // set, and 41 characters where 40 is the limit.
    for (const char* bad :
         {"", "1_starts_with_digit", "has-dash", "a_name_of_forty_one_characters_is_too_lng"}) {
        analytics.LogEvent(bad);
        EXPECT_EQ(analytics.Record().Calls().back()["refused"], "invalid name") << bad;
    }
    // Exactly 40 characters, the longest name taken.
    analytics.LogEvent("a_name_of_forty_characters_is_still_fine");
    EXPECT_FALSE(analytics.Record().Calls().back().contains("refused"));
}

TEST_F(LocalAppAnalyticsTest, ParametersAreRecordedWithTheirKindsAndTheUserIdOnlyAsSet) {
    LocalAppAnalytics analytics;
    analytics.DefaultApp();
    analytics.LogEvent(
        "Ad_Rewarded_Impression",
        {{"reward_type", std::string("skip")}, {"level", std::int64_t{7}}, {"revenue", 0.015}});
    // Names of ids in any case and spelling count, as in every other log and record.
    analytics.LogEvent("IDFA_Response", {{"advertising_id", std::string("adid-0815")},
                                         {"IDFA", std::string("idfa-0815")},
                                         {"userId", std::string("uid-0815")}});
    analytics.SetUserId("user-4711");
    const auto calls = analytics.Record().Calls();
    // Calls are indexed in the order made: 0 is DefaultApp, 1 and 2 are the events, 3 is
    // SetUserId.
    const auto& parameters = calls[1]["parameters"];
    EXPECT_EQ(parameters[0]["kind"], "text");
    EXPECT_EQ(parameters[1]["kind"], "integer");
    EXPECT_EQ(parameters[1]["value"], 7);
    EXPECT_EQ(parameters[2]["kind"], "double");
    EXPECT_DOUBLE_EQ(parameters[2]["value"].get<double>(), 0.015);
    for (const auto& parameter : calls[2]["parameters"]) {
        // The default of false makes a missing "given" key fail the check instead of raising an
        // error.
        EXPECT_EQ(parameter.value("given", false), true) << parameter.dump();
        EXPECT_FALSE(parameter.contains("value")) << parameter.dump();
    }
    EXPECT_EQ(calls[3]["userIdSet"], true);
    const auto text = engine::Files::ReadAllText(_folder / "device" / "app_analytics.jsonl");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("user-4711"), std::string::npos);
    for (const char* id : {"adid-0815", "idfa-0815", "uid-0815"}) {
        EXPECT_EQ(text->find(id), std::string::npos) << id;
    }
}

}  // namespace
}  // namespace device
