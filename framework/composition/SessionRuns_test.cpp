#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Hadrel.h"
#include "engine/prefs/Preferences.h"
#include "framework/composition/FrameworkRunFixture.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PublisherFixture.h"
#include "framework/core/ServerTime.h"
#include "framework/core/StoredRecord.h"
#include "framework/core/TrackingData.h"

namespace norvo {
namespace {

namespace wire = HadrelClient::wire;
using std::chrono::milliseconds;
using std::chrono::minutes;
using Events = std::vector<std::string>;
constexpr std::int64_t Day = TrackingData::MILLISECONDS_IN_A_DAY;

// Whole runs of the shipped framework (its analytics and player-modelling modules among them),
// one engine a run, each opening the preferences file anew as a new process would, against the
// publisher peer. The device clock is the test's.
class SessionRunsTest : public testing::FrameworkFixture {
protected:
    SessionRunsTest() {
        CopyShippedAssets();
        UseSettingsFile("{" + publisher.SettingsMember() + "}");
        publisher.Endpoint().On<wire::Hadrel_login_args, wire::Hadrel_login_result>(
            "login", [this](const wire::Hadrel_login_args&) {
                for (int i = 0; i < 1'000 && !loginAnswered.load(); ++i) {
                    std::this_thread::sleep_for(milliseconds(10));
                }
                wire::Hadrel_login_result result;
                result.success.__set_sessionID("session");
                result.success.__set_norvoUserID("player");
                result.success.__set_batchSize(10);
                if (const std::int64_t server = serverTime.load(); server != 0) {
                    result.success.__set_serverTime(server);
                }
                result.__isset.success = true;
                return result;
            });
        OpenStore();
        TrackingData::ResetFirstSessionEvent();
    }
    ~SessionRunsTest() override { engine::Preferences::SetCurrent(nullptr); }

    void OpenStore() {
        engine::Preferences::SetCurrent(nullptr);
        store = std::make_unique<engine::Preferences>(folder / "preferences.db");
        engine::Preferences::SetCurrent(store.get());
    }

    // One run: boots the framework on an engine of its own, records the session events as every
    // sink receives them, then `play` while it runs, then quits, or is killed: the store keeps
    // only what was saved before (the quit writes into a store that is thrown away).
    template <class Play>
    void Run(Play play, bool killed = false) {
        OpenStore();
        TrackingData::ResetFirstSessionEvent();
        events.clear();
        engine::Engine run(TenMillisecondFrames());
        testing::RegisterShippedFramework(run);
        run.Boot("Framework");
        run.StepFrames(1);
        NorvoGameManager& host = *NorvoGameManager::Instance();
        for (GameEventType type :
             {GameEventType::OnSessionStart, GameEventType::OnSessionEnd, GameEventType::OnSessionPause,
              GameEventType::OnSessionContinue, GameEventType::OnSessionStateUpdate}) {
            host.GameEventManager()->SubscribeGameEvent(type, [this, type](const GameEventData* data) {
                std::string line(ToString(type));
                for (std::size_t i = 0; data != nullptr && i < data->size(); ++i) {
                    line += (i == 0 ? ":" : ",") + (*data)[i];
                }
                events.push_back(line);
            });
        }
        play(run, host);
        engine::Preferences scratch;
        if (killed) {
            engine::Preferences::SetCurrent(&scratch);
        }
        run.Shutdown();
        engine::Preferences::SetCurrent(nullptr);
        store.reset();
    }

    bool AnalyticsOpened(engine::Engine& run, NorvoGameManager& host) {
        return testing::StepUntil(run, [&] { return host.AnalyticsManager()->IsInitCompleted(); });
    }
    static TrackingData& Tracking(NorvoGameManager& host) {
        return *host.DataManager()->GetTracking()->Data();
    }

    // The tracking record as the file holds it between runs.
    TrackingData Stored() {
        engine::Preferences file(folder / "preferences.db");
        const auto record = ReadStoredRecord<TrackingData>("tracking_data", file.GetString("tracking_data"));
        EXPECT_TRUE(record);
        return record.value_or(TrackingData{});
    }

    Events Of(GameEventType type) const {
        Events picked;
        const std::string prefix = std::string(ToString(type)) + ":";
        for (const std::string& line : events) {
            if (line.rfind(prefix, 0) == 0) {
                picked.push_back(line.substr(prefix.size()));
            }
        }
        return picked;
    }
    // Item `index` of every event of the type, as a number.
    std::vector<std::int64_t> Items(GameEventType type, std::size_t index) const {
        std::vector<std::int64_t> items;
        for (const std::string& line : Of(type)) {
            std::size_t start = 0;
            for (std::size_t i = 0; i < index; ++i) {
                start = line.find(',', start) + 1;
            }
            items.push_back(std::stoll(line.substr(start, line.find(',', start) - start)));
        }
        return items;
    }
    // Every duration of the session-state updates: items 3 to 6.
    std::vector<std::int64_t> StateDurations() const {
        std::vector<std::int64_t> durations;
        for (std::size_t item = 3; item <= 6; ++item) {
            const auto some = Items(GameEventType::OnSessionStateUpdate, item);
            durations.insert(durations.end(), some.begin(), some.end());
        }
        return durations;
    }

    testing::PublisherPeer publisher;
    // The login's server time (0: none, the clock stays the device's) and whether the peer
    // answers logins yet.
    std::atomic<std::int64_t> serverTime{0};
    std::atomic<bool> loginAnswered{true};
    std::unique_ptr<engine::Preferences> store;
    Events events;
};

TEST_F(SessionRunsTest, ARunThatNeverStartsClosesItsSessionAtQuitAndAKilledRunsClosesAtItsLastKnownTime) {
    const std::int64_t start = clock.UtcNowMilliseconds().value;
    // No consent stored: the pop-up waits for an answer that never comes.
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(AnalyticsOpened(run, host));
        EXPECT_TRUE(Tracking(host).Visible());
        clock.Advance(milliseconds(40'000));
        EXPECT_FALSE(host.Started());
    });
    const TrackingData first = Stored();
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(first.LastFocusLostTime(), start + 40'000);
    EXPECT_EQ(first.SessionLength(), 40'000);

    // An hour later, with consent: the session of the run before ends as it was closed.
    {
        engine::Preferences file(folder / "preferences.db");
        testing::PublisherPeer::StoreAcceptance(file);
        ASSERT_TRUE(file.Save());
    }
    clock.Advance(minutes(60));
    std::int64_t seen = 0;
    Run(
        [&](engine::Engine& run, NorvoGameManager& host) {
            ASSERT_TRUE(testing::StepUntil(run, [&] { return host.Started(); }));
            EXPECT_EQ(Items(GameEventType::OnSessionEnd, 3), std::vector<std::int64_t>{40'000});
            EXPECT_EQ(Of(GameEventType::OnSessionStart).size(), 1u);
            EXPECT_EQ(Tracking(host).SessionCountAllTime(), 2);
            // Played for two minutes; then the data module notes the run as alive, and the
            // scene change that follows saves the store.
            clock.Advance(minutes(2));
            seen = clock.UtcNowMilliseconds().value;
            run.StepFrames(510);
            ASSERT_TRUE(store->Save());
            clock.Advance(minutes(30));
        },
        true);
    EXPECT_TRUE(Stored().Visible());

    clock.Advance(minutes(60));
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        ASSERT_TRUE(AnalyticsOpened(run, host));
        EXPECT_TRUE(log.Contains("[TRACK] The tracking record was left open by an earlier run"));
        EXPECT_EQ(Items(GameEventType::OnSessionPause, 2), std::vector<std::int64_t>{seen});
        EXPECT_EQ(Items(GameEventType::OnSessionPause, 3), std::vector<std::int64_t>{120'000});
        EXPECT_EQ(Items(GameEventType::OnSessionEnd, 2), std::vector<std::int64_t>{seen});
        EXPECT_EQ(Items(GameEventType::OnSessionEnd, 3), std::vector<std::int64_t>{120'000});
        EXPECT_EQ(Of(GameEventType::OnSessionStart).size(), 1u);
        EXPECT_EQ(Tracking(host).SessionCountAllTime(), 3);
    });
    EXPECT_FALSE(log.Contains("Consecutive App Continue Requested For Tracking Data"));
    EXPECT_FALSE(Stored().Visible());
}

TEST_F(SessionRunsTest, WithTheDeviceClockTwoDaysAheadASessionKeepsItsClockAndTheNextTakesTheServers) {
    testing::PublisherPeer::StoreAcceptance(*store);
    ASSERT_TRUE(store->Save());
    const std::int64_t start = clock.UtcNowMilliseconds().value;
    const auto serverNow = [&] { return clock.UtcNowMilliseconds().value - 2 * Day; };
    serverTime = serverNow();
    loginAnswered = false;
    std::int64_t reopened = 0;
    Run([&](engine::Engine& run, NorvoGameManager& host) {
        // The session opens before the first login, on the device's clock.
        ASSERT_TRUE(AnalyticsOpened(run, host));
        loginAnswered = true;
        ASSERT_TRUE(testing::StepUntil(
            run, [&] { return host.Started() && ServerTimeMilliseconds() == serverNow(); }));
        EXPECT_EQ(TrackingData::CurrentDay(), serverNow() / Day);

        clock.Advance(milliseconds(30'000));
        run.SetPaused(true);
        // After a long pause the next session opens on the clock the login measured.
        clock.Advance(minutes(11));
        reopened = serverNow();
        run.SetPaused(false);
        clock.Advance(milliseconds(20'000));
        run.SetPaused(true);
        run.SetPaused(false);
    });
    EXPECT_EQ(Items(GameEventType::OnSessionStart, 2), (std::vector<std::int64_t>{start, reopened}));
    // The last pause is the quit's.
    EXPECT_EQ(Items(GameEventType::OnSessionPause, 2),
              (std::vector<std::int64_t>{start + 30'000, reopened + 20'000, reopened + 20'000}));
    EXPECT_EQ(Items(GameEventType::OnSessionPause, 3), (std::vector<std::int64_t>{30'000, 20'000, 20'000}));
    EXPECT_EQ(Items(GameEventType::OnSessionEnd, 3), std::vector<std::int64_t>{30'000});
    const std::vector<std::int64_t> durations = StateDurations();
    EXPECT_FALSE(durations.empty());
    for (const std::int64_t duration : durations) {
        EXPECT_GE(duration, 0);
    }
}

}  // namespace
}  // namespace norvo
