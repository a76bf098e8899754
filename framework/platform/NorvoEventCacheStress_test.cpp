#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/platform/PlatformFixture.h"

namespace norvo {
namespace {

using namespace std::chrono_literals;
namespace wire = HadrelClient::wire;

constexpr int Trackers = 4;
constexpr int EventsEach = 40;

int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::stoi(line.substr(8));
        }
    }
    return -1;
}

// Events tracked from several threads while a slow peer accepts some batches, fails others and
// lets others run into their time-out; each failure also logs the player in again. Every event
// must end acknowledged or still stored, without a race or a deadlock between the pending set's
// lock (held while the client is called) and the client's acknowledgement on its worker.
class NorvoEventCacheStressTest : public testing::PlatformFixture {
protected:
    NorvoEventCacheStressTest() {
        peer.Endpoint().On<wire::Hadrel_trackEvents_args, wire::Hadrel_trackEvents_result>(
            "trackEvents", [this](const wire::Hadrel_trackEvents_args& args) {
                const int call = ++calls;
                wire::Hadrel_trackEvents_result result;
                if (call % 7 == 6) {
                    waits.ShortenNextTimeOut();
                }
                if (call % 7 == 0) {
                    std::this_thread::sleep_for(400ms);  // past the shortened time-out
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1 + call % 3));
                }
                if (call % 5 == 0) {
                    result.error.__set_code(wire::ErrorCode::UnknownError);
                    result.__isset.error = true;
                    return result;
                }
                std::lock_guard lock(acceptedMutex);
                for (const auto& event : args.events) {
                    accepted.insert(event.replay_id);
                }
                result.success = true;
                result.__isset.success = true;
                return result;
            });
    }

    std::atomic<int> calls{0};
    std::mutex acceptedMutex;
    std::set<std::string> accepted;
};

TEST_F(NorvoEventCacheStressTest, EveryEventEndsAcknowledgedOrStoredAndTheThreadsStayBounded) {
    ASSERT_TRUE(Initialize());
    std::mutex trackedMutex;
    std::set<std::string> tracked;
    platform->Events().AnalyticsEventRequested.Add([&](const platform_clients::AnalyticsEvent& event) {
        std::lock_guard lock(trackedMutex);
        tracked.insert(event.replay_id.Value());
    });
    platform->UpdateUserConsent(true, true);
    // Once the peer has served the login, its server's threads are all there.
    ASSERT_TRUE(StepUntil([this] { return platform->LoggedIn(); }));
    const int threadsAtStart = ThreadCount();
    int mostThreads = threadsAtStart;

    std::atomic<int> running{Trackers};
    std::vector<std::jthread> trackers;
    for (int t = 0; t < Trackers; ++t) {
        trackers.emplace_back([&, t] {
            for (int i = 0; i < EventsEach; ++i) {
                platform->TrackAnalyticsEvent("stress",
                                              {{"tracker", std::to_string(t)}, {"index", std::to_string(i)}});
                std::this_thread::sleep_for(1ms);
            }
            --running;
        });
    }
    // The main thread runs the host's storage work meanwhile.
    const auto settled = [&] {
        mostThreads = std::max(mostThreads, ThreadCount());
        return running == 0 && platform->Events().PendingAnalyticsEvents().empty();
    };
    EXPECT_TRUE(StepUntil(settled));
    trackers.clear();
    engine.StepFrames(5);

    std::set<std::string> events;
    {
        std::lock_guard lock(trackedMutex);
        events = tracked;
    }
    ASSERT_EQ(events.size(), static_cast<std::size_t>(Trackers * EventsEach));
    std::lock_guard acceptedLock(acceptedMutex);
    for (const std::string& id : events) {
        const bool acknowledged = accepted.contains(id) && !store.HasKey("norvo_event_" + id);
        const bool stored = store.HasKey("norvo_event_" + id);
        EXPECT_TRUE(acknowledged || stored) << id;
    }
    EXPECT_GE(calls.load(), 7);
    EXPECT_TRUE(console.Contains("TrackAnalyticsEventsRequestHandler is timed out at: "));
    EXPECT_TRUE(log.Contains("[Norvo-Platform] Failed Unknown"));
    // The trackers, and the client's time-out watch per call in flight, whatever the number of events.
    EXPECT_LE(mostThreads - threadsAtStart, Trackers + 4) << "threads at start " << threadsAtStart;
}

}  // namespace
}  // namespace norvo
