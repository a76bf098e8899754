#include "framework/platform/NorvoEventCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include "engine/time/DeviceClock.h"
#include "framework/platform/PlatformFixture.h"
#include "framework/platform/StoredAnalyticsEvent.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;
using platform_clients::AnalyticsEvent;

constexpr std::int64_t DeviceNow = 1'800'000'000'000;

class NorvoEventCacheTest : public testing::PlatformFixture {
protected:
    std::string Lookup() { return store.GetString("norvo_platform_NorvoEventLookup", "(none)"); }
    std::vector<std::string> PendingIds() {
        std::vector<std::string> ids;
        for (const AnalyticsEvent& event : platform->Events().PendingAnalyticsEvents()) {
            ids.push_back(event.replay_id.Value());
        }
        return ids;
    }
    std::vector<std::string> SentIds() {
        std::vector<std::string> ids;
        for (const auto& batch : Batches()) {
            for (const auto& event : batch) {
                ids.push_back(event.replay_id);
            }
        }
        return ids;
    }
    void LogIn() {
        platform->UpdateUserConsent(true, true);
        ASSERT_TRUE(StepUntil([this] { return client->LoggedIn(); }));
    }
    static std::string Stored(const std::string& id, const std::string& name) {
        AnalyticsEvent event;
        event.name = name;
        event.timestamp = std::int64_t{5};
        event.data = platform_clients::OrderedStringMap{{"level", "1"}};
        event.replay_id = id;
        return StoredAnalyticsEvent::ToText(event);
    }

    engine::ManualDeviceClock clock{engine::UnixMilliseconds{DeviceNow}};
    engine::ScopedDeviceClock scopedClock{clock};
};

TEST_F(NorvoEventCacheTest, EventsBeforeTheLoginAreStoredThenSentInOneBatchAndDeletedOnAcknowledgement) {
    ASSERT_TRUE(Initialize());
    for (const char* name : {"first", "second", "third"}) {
        platform->TrackAnalyticsEvent(name, {{"level", "7"}});
    }
    engine.StepFrames(2);
    const std::vector<std::string> ids = PendingIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(Lookup(), R"({"_eventLookup":")" + ids[0] + "," + ids[1] + "," + ids[2] + R"(,"})");
    for (const std::string& id : ids) {
        EXPECT_EQ(id.size(), 36u);
        const auto stored = StoredAnalyticsEvent::Read(store.GetString("norvo_event_" + id));
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->gameSessionID.IsSet());  // no session source
        EXPECT_FALSE(stored->isOffline.IsSet());
    }
    EXPECT_TRUE(Batches().empty());

    LogIn();
    ASSERT_TRUE(StepUntil([this] { return log.Count("Analytics event removed from queue. ") == 3; }));
    EXPECT_EQ(Lookup(), R"({"_eventLookup":""})");
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_EQ(SentIds(), ids);
    for (const std::string& id : ids) {
        EXPECT_FALSE(store.HasKey("norvo_event_" + id));
    }
}

TEST_F(NorvoEventCacheTest, AKilledRunsEventsAreReplayedWithTheirIdsOnlyAfterTheNextRunsFirstLogin) {
    ASSERT_TRUE(Initialize());
    platform->TrackAnalyticsEvent("before_kill", {});
    platform->TrackAnalyticsEvent("also_before_kill", {});
    engine.StepFrames(2);
    const std::vector<std::string> ids = PendingIds();
    ASSERT_EQ(ids.size(), 2u);

    NewRun();
    std::vector<std::string> requested;
    platform->Events().AnalyticsEventRequested.Add(
        [&](const AnalyticsEvent& event) { requested.push_back(event.replay_id.Value()); });
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(PendingIds(), ids);
    engine.StepFrames(50);
    EXPECT_TRUE(Batches().empty());
    LogIn();
    ASSERT_TRUE(StepUntil([this] { return log.Count("Analytics event removed from queue. ") == 2; }));
    EXPECT_EQ(SentIds(), ids);
    EXPECT_EQ(requested, ids);
    EXPECT_TRUE(log.Contains("Request buffer data cleared."));
}

// A phone kills a paused app without a quit and no frame runs while it is paused: what the last
// frame before the pause tracked, what the pause handlers and other threads track while paused,
// is on disk all the same.
TEST_F(NorvoEventCacheTest, EventsTrackedBeforeAndWhileThePauseSurviveAKillWhilePaused) {
    const auto path = folder / "killed-while-paused.db";
    auto disk = std::make_unique<engine::Preferences>(path);
    engine::Preferences::SetCurrent(disk.get());
    ASSERT_TRUE(Initialize());
    platform->TrackAnalyticsEvent("before_pause", {});
    engine.SetPaused(true);
    platform->TrackAnalyticsEvent("while_paused", {});
    std::thread([this] { platform->TrackAnalyticsEvent("from_a_worker_while_paused", {}); }).join();
    const std::vector<std::string> ids = PendingIds();
    ASSERT_EQ(ids.size(), 3u);

    // The kill: no quit, no further frame and no save; the store's file is all that is left.
    EndRun();
    disk.reset();
    disk = std::make_unique<engine::Preferences>(path);
    engine::Preferences::SetCurrent(disk.get());
    engine.SetPaused(false);
    NewRun();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(PendingIds(), ids);
    LogIn();
    ASSERT_TRUE(StepUntil([this] { return log.Count("Analytics event removed from queue. ") == 3; }));
    EXPECT_EQ(SentIds(), ids);
    EndRun();
    engine::Preferences::SetCurrent(&store);
}

TEST_F(NorvoEventCacheTest, MissingCorruptedAndNonJsonEntriesAreSkippedWithTheirLinesAndTheRestReplayed) {
    store.SetString("norvo_platform_NorvoEventLookup",
                    R"({"_eventLookup":"good-1,missing,broken,notjson,good-2,"})");
    store.SetString("norvo_event_good-1", Stored("good-1", "kept"));
    store.SetString("norvo_event_broken", R"({"Name":5,"__isset":{}})");
    store.SetString("norvo_event_notjson", "advertising_id=secret-value");
    store.SetString("norvo_event_good-2", Stored("good-2", "kept too"));
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(PendingIds(), (std::vector<std::string>{"good-1", "good-2"}));
    EXPECT_TRUE(log.Contains("[CACHE] Event with replay id (missing) does not exist in storage."));
    EXPECT_TRUE(log.Contains("[CACHE] Event with replay id () does not exist in storage."));
    EXPECT_TRUE(log.Contains("[CACHE] Cached event with replay_id (broken) is corrupted."));
    EXPECT_TRUE(log.Contains("[CACHE] Cached event with replay_id (notjson) is corrupted."));
    EXPECT_FALSE(log.Contains("secret-value"));

    // A new event rewrites the lookup from the pending set: the good entries stay in it.
    platform->TrackAnalyticsEvent("new", {});
    engine.StepFrames(2);
    EXPECT_EQ(Lookup().rfind(R"({"_eventLookup":"good-1,good-2,)", 0), 0u) << Lookup();
    LogIn();
    ASSERT_TRUE(StepUntil([this] { return SentIds().size() == 3; }));
}

TEST_F(NorvoEventCacheTest, ABatchDroppedAsInvalidDataStaysStoredAndIsSentAgainNextRun) {
    AnswerBatches(wire::ErrorCode::InvalidCredentials);
    ASSERT_TRUE(Initialize());
    LogIn();
    platform->TrackAnalyticsEvent("dropped", {});
    ASSERT_TRUE(StepUntil([this] { return log.Contains("[Norvo-Platform] Failed Invalid Data"); }));
    engine.StepFrames(5);
    const std::vector<std::string> ids = PendingIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(store.HasKey("norvo_event_" + ids[0]));

    NewRun();
    AnswerBatches(std::nullopt);
    ASSERT_TRUE(Initialize());
    LogIn();
    ASSERT_TRUE(StepUntil([&] { return !store.HasKey("norvo_event_" + ids[0]); }));
    EXPECT_EQ(SentIds(), (std::vector<std::string>{ids[0], ids[0]}));
}

TEST_F(NorvoEventCacheTest, TimestampsFollowTheLoginsServerOffsetAndEventsCarryTheSession) {
    LoginAnswer answer = Credentials("t", "u", "d");
    answer.response.__set_serverTime(DeviceNow - 5'000);
    AnswerLogins({answer});
    ASSERT_TRUE(Initialize(Settings(), [] { return SessionProperty{17'983'278'004'379'999, true}; }));
    platform->TrackAnalyticsEvent("before", {});
    LogIn();
    // The client sets its clock just after announcing the login.
    ASSERT_TRUE(StepUntil([this] { return client->ServerTime().value == DeviceNow - 5'000; }));
    platform->TrackAnalyticsEvent("after", {});
    ASSERT_TRUE(StepUntil([this] { return SentIds().size() == 2; }));
    const auto sent = Batches();
    std::map<std::string, wire::AnalyticsEvent> byName;
    for (const auto& batch : sent) {
        for (const auto& event : batch) {
            byName[event.name] = event;
        }
    }
    EXPECT_EQ(byName["before"].timestamp, DeviceNow);
    EXPECT_EQ(byName["after"].timestamp, DeviceNow - 5'000);
    EXPECT_EQ(byName["after"].gameSessionID, 17'983'278'004'379'999);
    EXPECT_TRUE(byName["after"].isOffline);
}

TEST_F(NorvoEventCacheTest, OfflineTheBoundDropsTheOldestEventsFromStoreAndBatchesWithALineEach) {
    constexpr std::size_t Bound = NorvoEventCache::MaxPendingEvents;
    ASSERT_TRUE(Initialize());
    platform->TrackAnalyticsEvent("oldest", {});
    platform->TrackAnalyticsEvent("second_oldest", {});
    engine.StepFrames(2);
    const std::vector<std::string> dropped = PendingIds();
    for (std::size_t i = 0; i < Bound; ++i) {
        platform->TrackAnalyticsEvent("kept", {{"index", std::to_string(i)}});
    }
    engine.StepFrames(2);

    const std::vector<std::string> kept = PendingIds();
    ASSERT_EQ(kept.size(), Bound);
    EXPECT_EQ(log.Count("analytics events wait to be sent, as many as are kept: the oldest, "), 2);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "the oldest, oldest(" + dropped[0] + "), is dropped."));
    EXPECT_TRUE(log.Contains("the oldest, second_oldest(" + dropped[1] + "), is dropped."));
    std::string lookup;
    for (const std::string& id : kept) {
        lookup += id + ",";
        ASSERT_TRUE(store.HasKey("norvo_event_" + id));
    }
    EXPECT_EQ(Lookup(), R"({"_eventLookup":")" + lookup + R"("})");
    for (const std::string& id : dropped) {
        EXPECT_FALSE(store.HasKey("norvo_event_" + id));
    }

    LogIn();
    ASSERT_TRUE(StepUntil([&] { return SentIds().size() == Bound; }));
    // The dropped events' places in their batch went to the newest.
    std::vector<std::string> sent = SentIds();
    std::vector<std::string> expected = kept;
    std::sort(sent.begin(), sent.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
}

TEST_F(NorvoEventCacheTest, ASaveHoldingMoreThanTheBoundIsCutToItsNewestAtTheStart) {
    constexpr std::size_t Bound = NorvoEventCache::MaxPendingEvents;
    std::string lookup;
    for (std::size_t i = 0; i <= Bound; ++i) {
        const std::string id = "saved-" + std::to_string(i);
        store.SetString("norvo_event_" + id, Stored(id, "saved"));
        lookup += id + ",";
    }
    store.SetString("norvo_platform_NorvoEventLookup", R"({"_eventLookup":")" + lookup + R"("})");
    ASSERT_TRUE(Initialize());
    engine.StepFrames(2);
    const std::vector<std::string> pending = PendingIds();
    ASSERT_EQ(pending.size(), Bound);
    EXPECT_EQ(pending.front(), "saved-1");
    EXPECT_TRUE(log.Contains("the oldest, saved(saved-0), is dropped."));
    EXPECT_FALSE(store.HasKey("norvo_event_saved-0"));
    EXPECT_EQ(Lookup(), R"({"_eventLookup":")" + lookup.substr(std::string("saved-0,").size()) + R"("})");
}

TEST(StoredAnalyticsEventTest, EveryValueAndPresenceFlagRoundTrips) {
    AnalyticsEvent full;
    full.name = "level_end";
    full.timestamp = std::int64_t{9'007'199'254'740'993};  // above 2^53
    full.data = platform_clients::OrderedStringMap{{"b", "2"}, {"a", "\"quoted\""}};
    full.replay_id = "id";
    full.gameSessionID = std::int64_t{-1};
    full.isOffline = false;
    AnalyticsEvent sparse;
    sparse.name = std::nullopt;  // set to nothing
    for (const AnalyticsEvent& event : {full, sparse, AnalyticsEvent{}}) {
        const auto read = StoredAnalyticsEvent::Read(StoredAnalyticsEvent::ToText(event));
        ASSERT_TRUE(read) << StoredAnalyticsEvent::ToText(event);
        EXPECT_EQ(*read, event) << StoredAnalyticsEvent::ToText(event);
    }
    for (const char* text :
         {"", "null", "{}", R"({"Name":"x","__isset":{"name":false}})", R"({"__isset":{"name":true}})",
          R"({"Timestamp":1.5,"__isset":{"timestamp":true}})"}) {
        EXPECT_FALSE(StoredAnalyticsEvent::Read(text)) << text;
    }
}

}  // namespace
}  // namespace norvo
