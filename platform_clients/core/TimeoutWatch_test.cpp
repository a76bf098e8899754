#include "platform_clients/core/TimeoutWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform_clients {
namespace {

using namespace std::chrono_literals;

TEST(TimeoutWatch, EveryWatchFiresFromOneThreadAndAStoppedOneNever) {
    constexpr int Fired = 12;
    std::latch allFired(Fired);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> stoppedFired{0};
    std::vector<std::unique_ptr<TimeoutWatch>> watches;
    for (int i = 0; i < Fired; ++i) {
        auto& watch = watches.emplace_back(std::make_unique<TimeoutWatch>());
        watch->Start(std::chrono::milliseconds(i % 4), [&](std::stop_token) {
            {
                std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            allFired.count_down();
        });
    }
    TimeoutWatch stopped;
    stopped.Start(1h, [&](std::stop_token) { ++stoppedFired; });
    stopped.Stop();
    TimeoutWatch restarted;
    restarted.Start(1h, [&](std::stop_token) { ++stoppedFired; });
    restarted.Start(1h, [&](std::stop_token) { ++stoppedFired; });
    restarted.Reset();

    allFired.wait();
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(stoppedFired, 0);
}

// A reset from another thread returns only once a firing under way is over.
TEST(TimeoutWatch, AResetWaitsForAFiringUnderWay) {
    TimeoutWatch watch;
    std::latch firing(1);
    std::latch release(1);
    std::atomic<bool> over{false};
    watch.Start(0ms, [&](std::stop_token) {
        firing.count_down();
        release.wait();
        over = true;
    });
    firing.wait();
    std::atomic<bool> overAtReturn{false};
    std::thread resetter([&] {
        watch.Reset();
        overAtReturn = over.load();
    });
    release.count_down();
    resetter.join();
    EXPECT_TRUE(overAtReturn);
}

TEST(TimeoutWatch, AWatchMayBeDroppedFromItsOwnFiring) {
    auto watch = std::make_unique<TimeoutWatch>();
    std::latch dropped(1);
    watch->Start(0ms, [&](std::stop_token) {
        watch.reset();
        dropped.count_down();
    });
    dropped.wait();
    EXPECT_EQ(watch, nullptr);
    // The timer goes on for the watches that come after.
    TimeoutWatch later;
    std::latch fired(1);
    later.Start(0ms, [&](std::stop_token) { fired.count_down(); });
    fired.wait();
}

}  // namespace
}  // namespace platform_clients
