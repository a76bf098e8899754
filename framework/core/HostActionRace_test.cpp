#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatformHost.h"

namespace norvo {
namespace {

constexpr int Workers = 4;
constexpr int CallsAfterTheHost = 100;

// Ad and modelling callbacks hand actions to the framework host from their own threads while
// the main thread gives the host its platform host and runs frames. Every action handed in once
// the platform host is set runs once, on the main thread; the thread sanitizer's build reports
// a worker's read of the platform host that races with its setting.
class HostActionRaceTest : public testing::FrameworkFixture {};

TEST_F(HostActionRaceTest, ActionsHandedInWhileThePlatformHostIsSetRunOnceOnTheMainThread) {
    auto& manager = engine.GetWorld().CreateObject("Framework").AddComponent<NorvoGameManager>();
    platformHost = &engine.GetWorld().CreateObject("Norvo").AddComponent<NorvoPlatformHost>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> hostSet{false};
    std::atomic<int> handed{0};
    std::atomic<int> handedAfterTheHost{0};
    std::atomic<int> ran{0};
    std::atomic<int> ranElsewhere{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < Workers; ++i) {
        workers.emplace_back([&] {
            for (int after = 0; after < CallsAfterTheHost;) {
                const bool set = hostSet.load();
                manager.RunFromMainThread([&] {
                    ++ran;
                    if (std::this_thread::get_id() != mainThread) {
                        ++ranElsewhere;
                    }
                });
                ++handed;
                if (set) {
                    ++after;
                    ++handedAfterTheHost;
                }
                std::this_thread::yield();
            }
        });
    }
    while (handed.load() < Workers) {
        std::this_thread::yield();
    }
    manager.SetPlatformHost(*platformHost);
    hostSet = true;
    while (handedAfterTheHost.load() < Workers * CallsAfterTheHost) {
        engine.StepFrames(1);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    engine.StepFrames(2);
    EXPECT_GE(ran.load(), handedAfterTheHost.load());
    EXPECT_LE(ran.load(), handed.load());
    EXPECT_EQ(ranElsewhere.load(), 0);
}

}  // namespace
}  // namespace norvo
