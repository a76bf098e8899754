#include "engine/event/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(ConcurrentEvent, ListenersChangeFromManyThreadsWhileItDispatches) {
    ConcurrentEvent<int> event;
    std::atomic<long> sum{0};
    event.Add([&](int v) { sum += v; });  // stays subscribed throughout

    std::atomic<bool> stop{false};
    std::thread dispatcher([&] {
        while (!stop) {
            event.Invoke(1);
        }
    });
    std::vector<std::thread> churners;
    for (int t = 0; t < 4; ++t) {
        churners.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                const EventToken token = event.Add([](int) {});
                EXPECT_TRUE(event.Remove(token));
            }
        });
    }
    for (auto& thread : churners) {
        thread.join();
    }
    stop = true;
    dispatcher.join();

    EXPECT_EQ(event.Count(), 1);
    const long before = sum;
    event.Invoke(5);
    EXPECT_EQ(sum, before + 5);
}

}  // namespace
}  // namespace engine
