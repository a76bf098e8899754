/*
 * Checks how TimeDetail records its stamps and how it turns them into durations, under a clock and
 * a network status that the tests set by hand. Where a test needs a given history it builds the
 * record from JSON text, then calls a stamping method or reads the durations. The duration tests
 * see the stamp lists as one sweep through time that starts active and online and changes state at
 * each stamp. A plainer version of that sweep is written out here and compared with the class on
 * about three thousand records.
 */
#include "framework/core/TimeDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"
#include "engine/log/LogCapture.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

using engine::NetworkReachability;
using Stamps = std::vector<std::int64_t>;

// A base in Unix milliseconds. Stamps below are offsets from it, so At(1000) is one second later.
constexpr std::int64_t T0 = 1'798'327'800'000;

// The framework's clock is the device's where no host runs; the network answers as the test says.
class TimeDetailTest : public ::testing::Test {
protected:
    // The lambda holds this and reads the field at each call, so a test changes the reported
    // status by assigning to network, without setting a reporter again.
    TimeDetailTest() {
        NorvoGameManager::SetReachabilityReporter([this] { return network; });
    }
    // The reporter is set on the class and outlives the fixture, so it is cleared here; otherwise
    // it would keep a pointer to a destroyed test.
    ~TimeDetailTest() override { NorvoGameManager::SetReachabilityReporter({}); }

    // A detail with the given stamps, as a stored value would carry them.
    static TimeDetail Stored(const std::string& members) {
        // EXPECT_TRUE and not ASSERT_TRUE, which returns without a value and so does not compile
        // in a function that returns a TimeDetail. An empty argument gives a record with nothing
        // set.
        TimeDetail detail;
        EXPECT_TRUE(detail.FromJsonText("{" + members + "}")) << members;
        return detail;
    }
    static std::string At(std::int64_t offset) { return std::to_string(T0 + offset); }

    // The clock is declared before the scope that installs it, so it is built first and destroyed
    // last.
    engine::ManualDeviceClock clock{engine::UnixMilliseconds{T0}};
    engine::ScopedDeviceClock useClock{clock};
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::LogCapture log;
};

// The window is open at both ends: 99 ms cancels, 100 ms does not. A cancelling call leaves no
// stamp of its own either, so a brief interruption vanishes from the record. Negative gaps are
// calls whose time lies before the last stamp, under the same limit: -50 cancels, -100 keeps both.
TEST_F(TimeDetailTest, APauseOrContinueWithinAHundredMillisecondsCancelsTheStampBeforeIt) {
    for (const std::int64_t gap : {-50, 0, 50, 99, 100, 101, 150, -100}) {
        SCOPED_TRACE(gap);
        TimeDetail pausedAfterContinue = Stored(R"("_startedAt":)" + At(0) + R"(,"_pausedAt":[)" + At(1000) +
                                                R"(],"_continuedAt":[)" + At(5000) + "]");
        // Gap 99 puts the pause at 5,099 against the continue at 5,000: the continue goes, the
        // pause is not added, and the record stays paused since 1,000. Gap 100 keeps the continue
        // and adds a second pause at 5,100.
        pausedAfterContinue.PauseAt(T0 + 5000 + gap);
        const bool cancels = gap > -100 && gap < 100;
        EXPECT_EQ(pausedAfterContinue.ContinuedAt(), cancels ? Stamps{} : Stamps{T0 + 5000});
        const Stamps kept{T0 + 1000, T0 + 5000 + gap};
        EXPECT_EQ(pausedAfterContinue.PausedAt(), cancels ? Stamps{T0 + 1000} : kept);

        TimeDetail continuedAfterPause =
            Stored(R"("_startedAt":)" + At(0) + R"(,"_pausedAt":[)" + At(1000) + "]");
        // The mirror case: gap 50 removes the pause at 1,000 and adds no continue, so both lists
        // end up empty, as if the record had not been paused.
        continuedAfterPause.ContinueAt(T0 + 1000 + gap);
        EXPECT_EQ(continuedAfterPause.PausedAt(), cancels ? Stamps{} : Stamps{T0 + 1000});
        EXPECT_EQ(continuedAfterPause.ContinuedAt(), cancels ? Stamps{} : Stamps{T0 + 1000 + gap});
    }
}

TEST_F(TimeDetailTest, APauseWhilePausedAndAContinueWhileActiveChangeNothing) {
    TimeDetail detail = Stored(R"("_startedAt":)" + At(0));
    detail.ContinueAt(T0 + 500);  // never paused, but no stamp at all lets a continue in
    EXPECT_EQ(detail.ContinuedAt(), Stamps{T0 + 500});
    // The last stamp is already a continue, so this one is dropped and 500 stands.
    detail.ContinueAt(T0 + 900);
    EXPECT_EQ(detail.ContinuedAt(), Stamps{T0 + 500});
    detail.PauseAt(T0 + 1000);
    // A repeated pause does not move the first one, so inactive time still counts from 1,000.
    detail.PauseAt(T0 + 2000);
    EXPECT_EQ(detail.PausedAt(), Stamps{T0 + 1000});
    EXPECT_TRUE(detail.IsPaused());
    detail.ContinueAt(T0 + 3000);
    EXPECT_FALSE(detail.IsPaused());
    EXPECT_TRUE(log.Contains("[MLVerbose] last pause: " + At(1000) + " | last active: " + At(3000) +
                             " | paused: False "));
}

TEST_F(TimeDetailTest, OnlineAndOfflineStampsAreAddedOnlyWhenTheReachabilityChanges) {
    TimeDetail detail;
    // The samples are taken 1,000 ms apart. Going from the local network to the carrier's at 1,000
    // leaves no stamp, since both count as reachable; 2,000 goes to the offline list, the repeat
    // at 3,000 adds nothing, and 4,000 goes to the online list.
    const std::vector<NetworkReachability> samples{
        NetworkReachability::ReachableViaLocalAreaNetwork,
        NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable,
        NetworkReachability::NotReachable, NetworkReachability::ReachableViaLocalAreaNetwork};
    for (const NetworkReachability sample : samples) {
        network = sample;
        detail.UpdateOnlineStatus();
        clock.Advance(std::chrono::milliseconds(1000));
    }
    // The extra parentheses keep the macro from splitting the expected list at its comma.
    EXPECT_EQ(detail.OnlineAt(), (Stamps{T0, T0 + 4000}));
    EXPECT_EQ(detail.OfflineAt(), Stamps{T0 + 2000});

    network = NetworkReachability::NotReachable;
    TimeDetail offlineFirst;
    // Start samples the network too: the start and the first offline stamp get the same clock
    // reading, by now T0 + 5,000.
    offlineFirst.Start();
    EXPECT_EQ(offlineFirst.StartedAt(), clock.UtcNowMilliseconds().value);
    EXPECT_EQ(offlineFirst.OfflineAt(), Stamps{clock.UtcNowMilliseconds().value});
    EXPECT_TRUE(offlineFirst.OnlineAt().empty());
}

// In each row online, offline and inactive time add up to the total. Without network stamps the
// active time counts as online, because the sweep begins that way.
TEST_F(TimeDetailTest, TheSweepSplitsActiveTimeByTheNetworkAndCountsPausesAsInactive) {
    struct Case {
        const char* name;
        std::string members;
        std::int64_t online, offline, inactive, total;
    };
    // The tie row runs online to 1,000, offline to 3,000, paused to 5,000 and online to 6,000: the
    // online stamp at 3,000 takes effect although the record is paused. In the last row the online
    // stamp at 1,000 comes up when the sweep is already at 4,000; it does not move the sweep back,
    // so 4,000 to 6,000 is counted once.
    const std::vector<Case> cases{
        {"never started", "", 0, 0, 0, 0},
        {"paused for 3 s of 10, reachable throughout",
         R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(10'000) + R"(,"_pausedAt":[)" + At(2000) +
             R"(],"_continuedAt":[)" + At(5000) + R"(],"_onlineAt":[)" + At(0) + "]",
         7000, 0, 3000, 10'000},
        {"online before the first stamp, offline from 1 s, paused at 4 s",
         R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(6000) + R"(,"_pausedAt":[)" + At(4000) +
             R"(],"_offlineAt":[)" + At(1000) + "]",
         1000, 3000, 2000, 6000},
        {"a pause at the same moment as going online is swept first",
         R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(6000) + R"(,"_pausedAt":[)" + At(3000) +
             R"(],"_continuedAt":[)" + At(5000) + R"(],"_onlineAt":[)" + At(3000) + R"(],"_offlineAt":[)" +
             At(1000) + "]",
         2000, 2000, 2000, 6000},
        {"stamps after the finish are never reached",
         R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(2000) + R"(,"_offlineAt":[)" + At(3000) + "]",
         2000, 0, 0, 2000},
        {"a finish before the start (a device clock set back) counts nothing",
         R"("_startedAt":)" + At(1000) + R"(,"_finishedAt":)" + At(0), 0, 0, 0, 0},
        {"an online stamp before the one already swept adds nothing",
         R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(6000) + R"(,"_offlineAt":[)" + At(2000) +
             R"(],"_onlineAt":[)" + At(4000) + "," + At(1000) + "]",
         4000, 2000, 0, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeDetail detail = Stored(c.members);
        EXPECT_EQ(detail.GetOnlineDuration(), c.online);
        EXPECT_EQ(detail.GetOfflineDuration(), c.offline);
        EXPECT_EQ(detail.GetInactiveDuration(), c.inactive);
        EXPECT_EQ(detail.GetTotalDuration(), c.total);
    }
    const TimeDetail running = Stored(R"("_startedAt":)" + At(-4000));
    EXPECT_EQ(running.GetTotalDuration(), 4000) << "to server now while unfinished";
    EXPECT_EQ(running.GetOnlineDuration(), 4000);
}

TEST_F(TimeDetailTest, TheSweepStopsAfter999StepsAndTiesGoPauseContinueOnlineOffline) {
    // Offline and online stamps alternate every 10 ms up to 10 s; the record lasts 20 s.
    std::string offline, online;
    // The sweep begins online, so the odd stamps go offline and each one is a real change. Step k
    // then covers the 10 ms that end at 10 * k.
    for (int k = 1; k <= 1000; ++k) {
        std::string& list = k % 2 == 1 ? offline : online;
        list += (list.empty() ? "" : ",") + At(10 * k);
    }
    const TimeDetail detail = Stored(R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(20'000) +
                                     R"(,"_onlineAt":[)" + online + R"(],"_offlineAt":[)" + offline + "]");
    // Steps 1 to 999 end at 9,990 ms: 500 online and 499 offline spans; the rest is not counted.
    EXPECT_EQ(detail.GetOnlineDuration(), 5000);
    EXPECT_EQ(detail.GetOfflineDuration(), 4990);

    using Step = TimeDetail::StepType;
    // The arguments stand for pause, continue, online and offline. The smallest stamp wins, and
    // among equal ones the earliest argument; raising one more argument to 6 each time hands the
    // win to the next.
    EXPECT_EQ(TimeDetail::GetNextStep(5, 5, 5, 5).index, Step::PAUSE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 5, 5, 5).index, Step::CONTINUE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 5, 5).index, Step::TO_ONLINE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 6, 5).index, Step::TO_OFFLINE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 6, 5).result, 5);
}

// The sweep step by step as the rule gives it: each list a queue whose first stamp is dropped as
// it is passed, the spans counted for one network status.
std::int64_t StepwiseDuration(const TimeDetail& detail, bool forOnlineStatus, std::int64_t now) {
    // A record that was never started has -1 as its start and would be counted from there, so it
    // leaves here with 0.
    if (detail.GetTotalDuration() == 0) {
        return 0;
    }
    // The order has to match the numbers of StepType, because the index of a step picks the queue
    // to shorten. The queues are copies, so the record keeps its stamps.
    std::deque<std::int64_t> queues[] = {{detail.PausedAt().begin(), detail.PausedAt().end()},
                                         {detail.ContinuedAt().begin(), detail.ContinuedAt().end()},
                                         {detail.OnlineAt().begin(), detail.OnlineAt().end()},
                                         {detail.OfflineAt().begin(), detail.OfflineAt().end()}};
    const std::int64_t end = detail.FinishedAt() != -1 ? detail.FinishedAt() : now;
    // An empty list answers with the end, so once all four are empty the next step lands there and
    // closes the sweep.
    const auto first = [end](const std::deque<std::int64_t>& queue) {
        return queue.empty() ? end : queue.front();
    };
    std::int64_t previous = detail.StartedAt();
    bool active = true;
    bool online = true;
    std::int64_t result = 0;
    for (int step = 0; step < 999; ++step) {
        const auto next =
            TimeDetail::GetNextStep(first(queues[0]), first(queues[1]), first(queues[2]), first(queues[3]));
        // The span is counted before the state changes, since it ran under the state that held up
        // to this step. A stamp behind the sweep adds 0: from 4,000 to 1,000 is not -3,000.
        if (active && online == forOnlineStatus) {
            result += std::max<std::int64_t>(next.result - previous, 0);
        }
        auto& passed = queues[static_cast<int>(next.index)];
        // The chosen queue is empty when the step is the end itself and not a stamp.
        if (!passed.empty()) {
            passed.pop_front();
        }
        using Step = TimeDetail::StepType;
        // Pausing and the network are tracked apart, so a change of network during a pause shows
        // once the record is active again.
        active = next.index == Step::PAUSE ? false : next.index == Step::CONTINUE ? true : active;
        online = next.index == Step::TO_ONLINE ? true : next.index == Step::TO_OFFLINE ? false : online;
        // Tested after the counting, so the last span is included.
        if (next.result >= end) {
            break;
        }
        // The position does not move back for a stamp out of order, or the time after it would be
        // counted twice.
        previous = std::max(previous, next.result);
    }
    return result;
}

TEST_F(TimeDetailTest, TheDurationsAreTheStepwiseSweepsOnRandomStampsAndLongStampLists) {
    // The fixed seed gives the same build the same records on each run.
    std::mt19937 random(41);
    const auto stamp = [&random] {
        // The range is wide and the lists stay unsorted, so stamps fall before the start, after
        // the finish and out of order.
        return T0 + std::uniform_int_distribution<std::int64_t>(-2000, 12'000)(random);
    };
    const auto list = [&](int longest) {
        // Round brackets make the number a length from 0 to longest; braces would make it the one
        // element.
        Stamps stamps(std::uniform_int_distribution<int>(0, longest)(random));
        for (std::int64_t& at : stamps) {
            at = stamp();
        }
        return stamps;
    };
    const auto text = [](const Stamps& stamps) {
        std::string joined;
        for (const std::int64_t at : stamps) {
            joined += (joined.empty() ? "" : ",") + std::to_string(at);
        }
        return "[" + joined + "]";
    };
    std::vector<std::string> records;
    for (int i = 0; i < 3000; ++i) {
        // Mostly only online stamps, as a level played on a steady network has; some unfinished.
        const bool steady = i % 2 == 0;
        const std::int64_t finished = i % 5 == 0 ? -1 : stamp();
        records.push_back(R"("_startedAt":)" + std::to_string(i % 97 == 0 ? -1 : stamp()) +
                          R"(,"_finishedAt":)" + std::to_string(finished) + R"(,"_pausedAt":)" +
                          text(steady ? Stamps{} : list(4)) + R"(,"_continuedAt":)" +
                          text(steady ? Stamps{} : list(4)) + R"(,"_onlineAt":)" + text(list(3)) +
                          R"(,"_offlineAt":)" + text(steady ? Stamps{} : list(3)));
    }
    // Online stamps only, around the 999-step limit: every one before the finish.
    for (const int count : {997, 998, 999, 1000}) {
        // With 998 stamps the 999th step reaches the finish, and all 5,000 ms count as online.
        // With 999 the steps run out at the last stamp, T0 + 998, and 998 ms count.
        Stamps onlines(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            onlines[static_cast<std::size_t>(k)] = T0 + k;
        }
        records.push_back(R"("_startedAt":)" + At(0) + R"(,"_finishedAt":)" + At(5000) + R"(,"_onlineAt":)" +
                          text(onlines));
    }
    // The same moment is passed to StepwiseDuration as now. It lies within the range of random
    // starts, so some unfinished records start after it.
    clock.Set(engine::UnixMilliseconds{T0 + 6000});
    for (const std::string& members : records) {
        const TimeDetail detail = Stored(members);
        const std::int64_t online = StepwiseDuration(detail, true, T0 + 6000);
        const std::int64_t offline = StepwiseDuration(detail, false, T0 + 6000);
        // ASSERT ends the test at the first record that differs, and the message carries its
        // members for a replay.
        ASSERT_EQ(detail.GetOnlineDuration(), online) << members;
        ASSERT_EQ(detail.GetOfflineDuration(), offline) << members;
        ASSERT_EQ(detail.GetActiveDuration(), online + offline) << members;
        ASSERT_EQ(detail.GetInactiveDuration(),
                  std::max<std::int64_t>(detail.GetTotalDuration() - online - offline, 0))
            << members;
    }
}

TEST_F(TimeDetailTest, ActiveInCountsOnlyFramesThatMeetTheWindowStrictly) {
    // Active frames [1 s, 2 s] and [3 s, 5 s].
    const TimeDetail detail =
        Stored(R"("_startedAt":)" + At(1000) + R"(,"_finishedAt":)" + At(5000) + R"(,"_pausedAt":[)" +
               At(2000) + R"(],"_continuedAt":[)" + At(3000) + "]");
    struct Case {
        std::int64_t from;
        std::int32_t duration;
        bool active;
    };
    // In these rows a window counts when it starts strictly inside a frame or a frame starts
    // strictly inside it. From 2,000 for 1,000 ms it touches the second frame at 3,000 and fails;
    // one millisecond more passes.
    for (const Case& c :
         {Case{1000, 500, false}, Case{999, 500, true}, Case{1500, 100, true}, Case{2000, 500, false},
          Case{2000, 1000, false}, Case{2000, 1001, true}, Case{5001, 100, false}, Case{0, 999, false},
          Case{0, 1001, true}, Case{4999, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.from) + "+" + std::to_string(c.duration));
        EXPECT_EQ(detail.ActiveIn(T0 + c.from, c.duration), c.active);
    }
    // An unfinished record is active up to device now.
    const TimeDetail running = Stored(R"("_startedAt":)" + At(-1000));
    // The frame runs from one second before now up to now, so a window that begins 1 ms later
    // misses it.
    EXPECT_TRUE(running.ActiveIn(T0 - 500, 100));
    EXPECT_FALSE(running.ActiveIn(T0 + 1, 100));
}

TEST_F(TimeDetailTest, TheStoredFormListsTheBaseFieldsFirstAndEveryStampList) {
    TimeDetail detail;
    detail.SetEntryGUID("3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c");
    // With the clock at T0 and the network reachable, Start writes T0 as the start and as the
    // first online stamp. The finish stays -1, the mark of an unfinished record.
    detail.Start();
    detail.PauseAt(T0 + 500);
    EXPECT_EQ(detail.ToJsonText(),
              R"({"_detailTag":"norvo-time-detail","_entryGUID":"3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c",)"
              R"("_startedAt":)" +
                  At(0) + R"(,"_finishedAt":-1,"_pausedAt":[)" + At(500) +
                  R"(],"_continuedAt":[],"_onlineAt":[)" + At(0) + R"(],"_offlineAt":[]})");
}

}  // namespace
}  // namespace norvo
