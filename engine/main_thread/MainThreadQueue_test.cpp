/*
 * Covers the queue's order, its handling of exceptions and posting from several threads, with
 * RunPending called by the test's own thread.
 */
#include "engine/main_thread/MainThreadQueue.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueue, RunsInPostOrderAndDefersWorkPostedWhileRunning) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] {
        order.push_back(2);
        // This nested post lands in the queue's new list, not in the running batch, so the first
        // run returns 2 and the second returns 1.
        queue.Post([&] { order.push_back(3); });
    });

    EXPECT_EQ(queue.RunPending(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(queue.RunPending(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheRestStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    bool after = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { after = true; });

    // The count includes the action that threw.
    EXPECT_EQ(queue.RunPending(), 2);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

TEST(MainThreadQueue, KeepsEveryPostFromManyThreads) {
    MainThreadQueue queue;
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // The counter needs no lock, because the posting threads only queue the increment
                // and the test thread runs all 8 * 500 = 4000 of them.
                queue.Post([&] { ++ran; });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    queue.RunPending();
    EXPECT_EQ(ran, 4000);
}

}  // namespace
}  // namespace engine
