#include "framework/core/TimeDetail.h"

#include <gtest/gtest.h>

#include <cstdint>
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

constexpr std::int64_t T0 = 1'798'327'800'000;

// The framework's clock is the device's where no host runs; the network answers as the test says.
class TimeDetailTest : public ::testing::Test {
protected:
    TimeDetailTest() {
        NorvoGameManager::SetReachabilityReporter([this] { return network; });
    }
    ~TimeDetailTest() override { NorvoGameManager::SetReachabilityReporter({}); }

    // A detail with the given stamps, as a stored value would carry them.
    static TimeDetail Stored(const std::string& members) {
        TimeDetail detail;
        EXPECT_TRUE(detail.FromJsonText("{" + members + "}")) << members;
        return detail;
    }
    static std::string At(std::int64_t offset) { return std::to_string(T0 + offset); }

    engine::ManualDeviceClock clock{engine::UnixMilliseconds{T0}};
    engine::ScopedDeviceClock useClock{clock};
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::LogCapture log;
};

TEST_F(TimeDetailTest, APauseOrContinueWithinAHundredMillisecondsCancelsTheStampBeforeIt) {
    for (const std::int64_t gap : {-50, 0, 50, 99, 100, 101, 150, -100}) {
        SCOPED_TRACE(gap);
        TimeDetail pausedAfterContinue = Stored(R"("_startedAt":)" + At(0) + R"(,"_pausedAt":[)" + At(1000) +
                                                R"(],"_continuedAt":[)" + At(5000) + "]");
        pausedAfterContinue.PauseAt(T0 + 5000 + gap);
        const bool cancels = gap > -100 && gap < 100;
        EXPECT_EQ(pausedAfterContinue.ContinuedAt(), cancels ? Stamps{} : Stamps{T0 + 5000});
        const Stamps kept{T0 + 1000, T0 + 5000 + gap};
        EXPECT_EQ(pausedAfterContinue.PausedAt(), cancels ? Stamps{T0 + 1000} : kept);

        TimeDetail continuedAfterPause =
            Stored(R"("_startedAt":)" + At(0) + R"(,"_pausedAt":[)" + At(1000) + "]");
        continuedAfterPause.ContinueAt(T0 + 1000 + gap);
        EXPECT_EQ(continuedAfterPause.PausedAt(), cancels ? Stamps{} : Stamps{T0 + 1000});
        EXPECT_EQ(continuedAfterPause.ContinuedAt(), cancels ? Stamps{} : Stamps{T0 + 1000 + gap});
    }
}

TEST_F(TimeDetailTest, APauseWhilePausedAndAContinueWhileActiveChangeNothing) {
    TimeDetail detail = Stored(R"("_startedAt":)" + At(0));
    detail.ContinueAt(T0 + 500);  // never paused, but no stamp at all lets a continue in
    EXPECT_EQ(detail.ContinuedAt(), Stamps{T0 + 500});
    detail.ContinueAt(T0 + 900);
    EXPECT_EQ(detail.ContinuedAt(), Stamps{T0 + 500});
    detail.PauseAt(T0 + 1000);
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
    const std::vector<NetworkReachability> samples{
        NetworkReachability::ReachableViaLocalAreaNetwork,
        NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable,
        NetworkReachability::NotReachable, NetworkReachability::ReachableViaLocalAreaNetwork};
    for (const NetworkReachability sample : samples) {
        network = sample;
        detail.UpdateOnlineStatus();
        clock.Advance(std::chrono::milliseconds(1000));
    }
    EXPECT_EQ(detail.OnlineAt(), (Stamps{T0, T0 + 4000}));
    EXPECT_EQ(detail.OfflineAt(), Stamps{T0 + 2000});

    network = NetworkReachability::NotReachable;
    TimeDetail offlineFirst;
    offlineFirst.Start();
    EXPECT_EQ(offlineFirst.StartedAt(), clock.UtcNowMilliseconds().value);
    EXPECT_EQ(offlineFirst.OfflineAt(), Stamps{clock.UtcNowMilliseconds().value});
    EXPECT_TRUE(offlineFirst.OnlineAt().empty());
}

TEST_F(TimeDetailTest, TheSweepSplitsActiveTimeByTheNetworkAndCountsPausesAsInactive) {
    struct Case {
        const char* name;
        std::string members;
        std::int64_t online, offline, inactive, total;
    };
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
    EXPECT_EQ(TimeDetail::GetNextStep(5, 5, 5, 5).index, Step::PAUSE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 5, 5, 5).index, Step::CONTINUE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 5, 5).index, Step::TO_ONLINE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 6, 5).index, Step::TO_OFFLINE);
    EXPECT_EQ(TimeDetail::GetNextStep(6, 6, 6, 5).result, 5);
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
    for (const Case& c :
         {Case{1000, 500, false}, Case{999, 500, true}, Case{1500, 100, true}, Case{2000, 500, false},
          Case{2000, 1000, false}, Case{2000, 1001, true}, Case{5001, 100, false}, Case{0, 999, false},
          Case{0, 1001, true}, Case{4999, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.from) + "+" + std::to_string(c.duration));
        EXPECT_EQ(detail.ActiveIn(T0 + c.from, c.duration), c.active);
    }
    // An unfinished record is active up to device now.
    const TimeDetail running = Stored(R"("_startedAt":)" + At(-1000));
    EXPECT_TRUE(running.ActiveIn(T0 - 500, 100));
    EXPECT_FALSE(running.ActiveIn(T0 + 1, 100));
}

TEST_F(TimeDetailTest, TheStoredFormListsTheBaseFieldsFirstAndEveryStampList) {
    TimeDetail detail;
    detail.SetEntryGUID("3f2b8c1e-9a4d-4e7f-b0c2-5d6e7f8a9b0c");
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
