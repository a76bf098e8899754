/*
 * Drives LocalGameAnalytics through its public calls and reads the outcome back from its call
 * record, where a refused event carries a "refused" member and a taken one has none. The last test
 * also reads the record's file, to see what reached the disk.
 */
#include "device/game_analytics/LocalGameAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/testing/TempFolder.h"

namespace device {
namespace {

// Points the data folder at a temporary one for each test, so records start empty and stay apart.
// The destructor's body runs before the members are destroyed, so the setting is cleared while
// _folder still exists.
class LocalGameAnalyticsTest : public ::testing::Test {
protected:
    LocalGameAnalyticsTest() { engine::Files::SetDataFolder(_folder.Path()); }
    ~LocalGameAnalyticsTest() override { engine::Files::SetDataFolder({}); }

    engine::TempFolder _folder{"game-analytics"};
};

TEST_F(LocalGameAnalyticsTest, EventsBeforeInitializeAreRefused) {
    LocalGameAnalytics analytics;
    analytics.AddDesignEvent("Settings:GDPR:View:Click");
    EXPECT_EQ(analytics.Record().Calls().back()["refused"], "not initialised");
    analytics.Initialize();
    analytics.AddDesignEvent("Settings:GDPR:View:Click");
    EXPECT_FALSE(analytics.Record().Calls().back().contains("refused"));
}

TEST_F(LocalGameAnalyticsTest, IdsOutsideTheServicesFormsAreRefused) {
    struct Case {
        std::string eventId;
        bool taken;
    };
    // The first id has exactly five parts, the most allowed, and the last is a single part of 65
    // letters, one over the limit.
    const std::vector<Case> designIds = {
        {"Ad:Rewarded:Impression:skip_level:Net?placement", true},
        {"Consent:StatusChange:UserInitiated?True?True?False", true},
        {"Ad:Rewarded:Status:Changed:unit:True", false},  // six parts
        {"Ad:Interstitial:Reject:unit:", false},          // an empty part
        {"Level:with/slash", false},
        {std::string(65, 'a'), false},
    };
    LocalGameAnalytics analytics;
    analytics.Initialize();
    for (const Case& c : designIds) {
        analytics.AddDesignEvent(c.eventId, 1.5f);
        EXPECT_EQ(!analytics.Record().Calls().back().contains("refused"), c.taken) << c.eventId;
    }
    analytics.AddBusinessEvent("usd", 499, "gold", "quendle.gold_1", "shop");
    EXPECT_EQ(analytics.Record().Calls().back()["refused"], "malformed");
    // Differs from the refused event above only in the currency's case, which pins that refusal on
    // the currency.
    analytics.AddBusinessEvent("USD", 499, "gold", "quendle.gold_1", "shop");
    EXPECT_FALSE(analytics.Record().Calls().back().contains("refused"));
    analytics.AddProgressionEvent(ProgressionStatus::Start, "");
    EXPECT_EQ(analytics.Record().Calls().back()["refused"], "malformed");
}

TEST_F(LocalGameAnalyticsTest, EachKindIsRecordedWithItsFieldsAndTheUserIdOnlyAsSet) {
    LocalGameAnalytics analytics;
    analytics.Initialize();
    analytics.AddProgressionEvent(ProgressionStatus::Complete, "Level_3", 40);
    analytics.AddResourceEvent(ResourceFlowType::Source, "Cash", 25, "GamePlay", "Progression");
    analytics.SetCustomId("user-4711");
    // Entry 0 is the Initialize call, so the three calls after it are entries 1 to 3.
    const auto calls = analytics.Record().Calls();
    EXPECT_EQ(calls[1]["status"], "Complete");
    EXPECT_EQ(calls[1]["score"], 40);
    EXPECT_EQ(calls[2]["flowType"], "Source");
    EXPECT_EQ(calls[3]["userIdSet"], true);
    const auto text = engine::Files::ReadAllText(_folder / "device" / "game_analytics.jsonl");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("user-4711"), std::string::npos);
}

}  // namespace
}  // namespace device
