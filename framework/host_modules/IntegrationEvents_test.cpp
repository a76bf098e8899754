/*
 * Checks which game event an IntegrationEvents call sends, and with which items, using one table
 * of calls twice. The first test runs the table on an initialised manager and compares the
 * recorded text; the second runs it on managers that were not initialised and expects logged
 * refusals. The host test then starts the framework, where level calls can be followed by a level
 * state update built from the stored level entries.
 */
#include "framework/core/IntegrationEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "framework/core/GameEventManager.h"
#include "framework/data/DataFixture.h"
#include "framework/host_modules/HostModules.h"

namespace norvo {
namespace {

using Parameters = std::vector<IntegrationEvents::CustomEventParameter>;
using Source = IntegrationEvents::ResumeLevelSource;

struct Call {
    std::string name;
    std::function<void(IntegrationEvents&)> call;
    // "Type:item,item", or "Type" for a dispatch without data; "" for none.
    std::string dispatched;
    // The name that opens the error logged before Initialize; empty for the one call that is not
    // refused.
    std::string refusal;
};

const Parameters Gold{{"gold", "90"}};
const Parameters TwoPairs{{"a", "1"}, {"", ""}};

// FinishLevel(false, 5, 90, 0.25f) sends 5 and 0.25 and leaves out 90; with true it sends 5 and 90
// and leaves out 0.25. A failed response sends No_Receipt in place of the receipt it was given.
// Whole floats are written without a fraction, so 1.0f becomes 1 and 100.0f becomes 100.
const std::vector<Call> Calls{
    {"StartLevel", [](auto& e) { e.StartLevel(12, 340); }, "OnLevelStarted:12,340", "Start Level"},
    {"StartLevel with pairs", [](auto& e) { e.StartLevel(1, 0, &TwoPairs); }, "OnLevelStarted:1,0,a,1,,",
     "Start Level"},
    {"SetLevelProgress", [](auto& e) { e.SetLevelProgress(3, 1.0f, &Gold); }, "OnLevelProgress:3,1,gold,90",
     "Level Progress"},
    {"TrackLevelProgress", [](auto& e) { e.TrackLevelProgress(3, 0.5f); },
     "OnTriggerTrackLevelProgress:3,0.5", "Level Progress"},
    {"ResumeLevel", [](auto& e) { e.ResumeLevel(4, 0.25f, Source::GameCoin, &Gold); },
     "OnLevelResumed:4,0.25,GameCoin,gold,90", "Level Resume"},
    {"FinishLevel failed", [](auto& e) { e.FinishLevel(false, 5, 90, 0.25f, &Gold); },
     "OnLevelFailed:5,0.25,gold,90", "Finish Level"},
    {"FinishLevel passed", [](auto& e) { e.FinishLevel(true, 5, 90, 0.25f, &Gold); },
     "OnLevelPassed:5,90,gold,90", "Finish Level"},
    {"NewTrackingEvent", [](auto& e) { e.NewTrackingEvent("level_passed_custom", &Gold); },
     "OnCustomTrackingEvent:level_passed_custom,gold,90", "Custom Tracking"},
    {"IAPRequest", [](auto& e) { e.IAPRequest("USD", 4.99f, "Consumable", "gold_1", "Shop"); },
     "OnIAPRequest:USD,4.99,Consumable,gold_1,Shop", "IAP Request Event"},
    {"IAPResponse success",
     [](auto& e) { e.IAPResponse("receipt", "USD", 4.99f, "Consumable", "gold_1", "Shop", true); },
     "OnIAPResponse:receipt,USD,4.99,Consumable,gold_1,Shop,True", "IAP Response Event"},
    {"IAPResponse failure",
     [](auto& e) { e.IAPResponse("receipt", "USD", 100.0f, "Consumable", "gold_1", "Shop", false); },
     "OnIAPResponse:No_Receipt,USD,100,Consumable,gold_1,Shop,False", "IAP Response Event"},
    {"SubscriptionRequest", [](auto& e) { e.SubscriptionRequest("EUR", 0.5f, "Subscription", "weekly"); },
     "OnSubscriptionRequest:EUR,0.5,Subscription,weekly", "Subscription Request Event"},
    {"SubscriptionResponse failure",
     [](auto& e) { e.SubscriptionResponse("receipt", "EUR", 9.99f, "Subscription", "weekly", false); },
     "OnSubscriptionResponse:No_Receipt,EUR,9.99,Subscription,weekly,False", "Subscription Response Event"},
    {"SkipLevelRewardApplied", [](auto& e) { e.SkipLevelRewardApplied(); }, "OnSkipLevelRewardApplied", ""},
};

class IntegrationEventsTest : public ::testing::Test {
protected:
    // The module's types take listeners once it has initialised.
    void Initialize() {
        manager.Initialize(nullptr);
        // Listening to each type, not just the expected one, lets the comparison catch an extra
        // event as well as a wrong one.
        for (int i = 0; i < GameEventTypeCount; ++i) {
            const auto type = static_cast<GameEventType>(i);
            // type is captured by value because the listener runs after the loop has ended, when a
            // reference to it would dangle.
            manager.SubscribeGameEvent(type, [this, type](const GameEventData* data) {
                std::string line(ToString(type));
                // Null data gives the bare type name, while an empty list would add a colon, so
                // the two stay distinct in the expected text.
                if (data != nullptr) {
                    line += ":";
                    for (std::size_t item = 0; item < data->size(); ++item) {
                        line += (item > 0 ? "," : "") + (*data)[item];
                    }
                }
                dispatched.push_back(line);
            });
        }
    }
    engine::LogCapture log;
    GameEventManager manager;
    std::vector<std::string> dispatched;
};

TEST_F(IntegrationEventsTest, EachCallDispatchesItsTypeWithTheFixedItemsThenThePairs) {
    Initialize();
    for (const Call& c : Calls) {
        SCOPED_TRACE(c.name);
        dispatched.clear();
        c.call(manager.IntegrationEvents());
        EXPECT_EQ(dispatched, std::vector<std::string>{c.dispatched});
    }
    EXPECT_TRUE(log.Contains("Setted Progress 1"));
    EXPECT_TRUE(log.Contains("Tracked Progress 0.5"));
}

TEST(IntegrationEventsRefusals, EveryCallButTheSkipRewardIsRefusedWithItsLineBeforeInit) {
    GameEventManager manager;
    for (const Call& c : Calls) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, made after the manager, so the count of one line below
        // covers this call alone.
        engine::LogCapture log;
        c.call(manager.IntegrationEvents());
        if (c.refusal.empty()) {
            EXPECT_FALSE(log.Contains("called before Norvo SDK initialized."));
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].message,
                  "[Norvo Game Event] " + c.refusal + " called before Norvo SDK initialized.");
        EXPECT_EQ(log.Lines()[0].type, engine::LogType::Error);
    }
}

class IntegrationEventsOnTheHostTest : public testing::DataFixture {
protected:
    IntegrationEventsOnTheHostTest() : DataFixture(HostModuleInstallers()) {}
};

TEST_F(IntegrationEventsOnTheHostTest, TheLevelOperationsPublishTheLevelStateUpdateAfterTheirEvent) {
    StartFramework();
    // TrackLevelProgress and ResumeLevel send types that are not recorded here, so at the end of
    // the test only their updates appear in events.
    Record({GameEventType::OnLevelStarted, GameEventType::OnLevelPassed, GameEventType::OnLevelProgress,
            GameEventType::OnLevelStateUpdate});
    IntegrationEvents& api = NorvoGameManager::Instance()->GameEventManager()->IntegrationEvents();
    api.StartLevel(3, 10);
    // No level entry exists yet, so the update is skipped with a log line and the start event
    // stands alone.
    EXPECT_EQ(events, (std::vector<std::string>{"OnLevelStarted:3,10"}));
    EXPECT_TRUE(log.Contains("[ML] Level Update Last Entry Does Not Exist"));

    // The level's listener (the player-modelling module) opens the record the update reads.
    NorvoGameManager::Instance()->GameEventManager()->SubscribeGameEvent(
        GameEventType::OnLevelPassed, [this](const GameEventData*) {
            auto earlier = Entry(3, 100);
            auto attempt = Entry(3, 200);
            attempt->SetTimes(R"({"_finishedAt":300})");
            attempt->level.SetLevelState(LevelState::Success);
            ml->levels.SetEntries({Entry(2, 50), earlier, attempt});
        });
    events.clear();
    api.SetLevelProgress(3, 0.5f);
    api.FinishLevel(true, 3, 10, 1.0f);
    // Level 3 has two attempts, as Entry(2, 50) belongs to another level, and the newer one is
    // reported: started at 200, finished at 300, Success. With no pause or offline time, 300 - 200
    // = 100 is both the online time and the total.
    const std::string update = "OnLevelStateUpdate:3,2,200,300,Success,100,0,0,100";
    // The entries are set during the OnLevelPassed dispatch, in time for the update that comes
    // after it. SetLevelProgress ran earlier and found no entry, so no update follows its event.
    EXPECT_EQ(events, (std::vector<std::string>{"OnLevelProgress:3,0.5", "OnLevelPassed:3,10", update}));

    events.clear();
    api.TrackLevelProgress(3, 0.75f);
    api.ResumeLevel(3, 0.75f, IntegrationEvents::ResumeLevelSource::Free);
    EXPECT_EQ(events, (std::vector<std::string>{update, update}));
}

}  // namespace
}  // namespace norvo
