/*
 * Drives the dispatcher frame by frame on the engine harness and checks when a callback runs, in
 * which order, and that none is lost under concurrent hand-ins. Each test hands callbacks in
 * through the static entry point, steps the engine, and reads what the callbacks recorded in
 * variables they hold by reference. Those variables must therefore outlive the frames in which a
 * callback can still run.
 */
#include "web3/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/Time.h"
#include "web3/OmnaraController.h"
#include "web3/OvoLogger.h"

namespace omnara {
namespace {

// 1/64 s, so that delays of whole frames add up exactly.
constexpr std::chrono::nanoseconds Frame{15'625'000};
// A power of two, so four frames are exactly 0.0625 and four subtractions end on 0; a remainder
// above 0 would cost one more pass.
constexpr float FrameSeconds = 1.0f / 64.0f;

class DispatcherTest : public ::testing::Test, public engine::EngineHarness {
protected:
    DispatcherTest() : engine::EngineHarness(Frame) {
        OvoLogger::EnableVerboseLogging();
        engine.GetWorld().CreateObject("Omnara").AddComponent<MainThreadDispatcher>();
    }

    // The frame (counted from 1 after the hand-in) whose pass ran the callback; 0 if none ran.
    int FrameOfRun(const std::atomic<int>& ranAt, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            // Set before the step because the callback copies it during the pass; counting from 1
            // leaves 0 free to mean that nothing ran.
            current = frame;
            engine.Step();
            if (ranAt.load() != 0) {
                return ranAt.load();
            }
        }
        return 0;
    }

    int current = 0;
};

TEST_F(DispatcherTest, ACallbackRunsFromTheSecondPassOnceItsDelayHasPassed) {
    struct Case {
        const char* name;
        bool fromWorker;
        bool fromRunningCallback;
        float delayFrames;
        bool scaled;
        double timeScale;
        int expectedFrame;  // 0: never within 40 frames
    };
    // With no delay, pass 1 only takes the callback over and pass 2 runs it. Four frames are used
    // up in passes 2 to 5. At scale 0 a scaled delay of four frames never shrinks, while a delay
    // of 0 is already used up and runs in pass 2.
    const std::vector<Case> cases{
        {"no delay, from a worker", true, false, 0, true, 1.0, 2},
        {"no delay, from the main thread", false, false, 0, false, 1.0, 2},
        {"no delay, from a running callback", false, true, 0, false, 1.0, 3},
        {"four frames scaled at scale 1", false, false, 4, true, 1.0, 5},
        {"four frames unscaled at scale 1", true, false, 4, false, 1.0, 5},
        {"four frames scaled at scale 0", false, false, 4, true, 0.0, 0},
        {"four frames unscaled at scale 0", false, false, 4, false, 0.0, 5},
        {"no delay scaled at scale 0", false, false, 0, true, 0.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        std::atomic<int> ranAt{0};
        const auto callback = [&] { ranAt = current; };
        const float delay = c.delayFrames * FrameSeconds;
        if (c.fromWorker) {
            // Joined at once, so the hand-in is complete before frame 1 and the expected frame is
            // exact.
            std::thread([&] {
                MainThreadDispatcher::AddMainThreadCallback(callback, delay, c.scaled);
            }).join();
        } else if (c.fromRunningCallback) {
            // The outer callback runs in pass 2, and that same pass takes the inner one over after
            // its run loop, hence frame 3.
            MainThreadDispatcher::AddMainThreadCallback(
                [&] { MainThreadDispatcher::AddMainThreadCallback(callback, delay, c.scaled); }, 0.0f, false);
        } else {
            MainThreadDispatcher::AddMainThreadCallback(callback, delay, c.scaled);
        }
        EXPECT_EQ(FrameOfRun(ranAt, 40), c.expectedFrame);
        // A callback that never ran would still be waiting: the next case starts clean.
        engine::Time::SetTimeScale(1.0);
        // At scale 1 the leftover needs four frames, so ten let it run while ranAt, which it
        // refers to, still exists.
        engine.StepFrames(10);
    }
}

TEST_F(DispatcherTest, DueCallbacksRunInHandInOrderAndAThrowingOneIsLoggedAndRunAgain) {
    std::vector<std::string> order;
    int throwsLeft = 3;
    MainThreadDispatcher::AddMainThreadCallback([&] { order.push_back("a"); }, 2 * FrameSeconds, false);
    MainThreadDispatcher::AddMainThreadCallback(
        [&] {
            order.push_back("thrower");
            if (throwsLeft-- > 0) {
                throw std::runtime_error("wallet gone");
            }
        },
        2 * FrameSeconds, false);
    MainThreadDispatcher::AddMainThreadCallback([&] { order.push_back("b"); }, 2 * FrameSeconds, false);
    MainThreadDispatcher::AddMainThreadCallback(std::function<void()>(), 0.0f, false);

    engine.StepFrames(8);

    // Pass 1 takes over, pass 2 halves the delay, pass 3 runs a, thrower and b. The thrower throws
    // in passes 3, 4 and 5 and returns in pass 6: four entries in the list, three log lines.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "thrower", "b", "thrower", "thrower", "thrower"}));
    EXPECT_EQ(log.Count("[OmnaraSDK] [OMNARA-ERROR] wallet gone, Stack Trace: "), 3);
}

TEST_F(DispatcherTest, HandInsAndEventListenersFromSeveralThreadsLoseNothing) {
    constexpr int Threads = 4;
    constexpr int PerThread = 300;
    // Needs no lock: the callbacks that write here run in the frames stepped below, after the
    // workers have joined.
    std::vector<std::vector<int>> ran(Threads);
    std::atomic<int> raised{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                MainThreadDispatcher::AddMainThreadCallback([&ran, t, i] { ran[t].push_back(i); }, 0.0f,
                                                            i % 2 == 0);
                const auto token = OmnaraController::WalletConnectedToPolygon.Add(
                    [&](const std::string&) { raised.fetch_add(1); });
                OmnaraController::WalletConnectedToPolygon.Invoke("0xabc");
                OmnaraController::WalletConnectedToPolygon.Remove(token);
            }
        });
    }
    std::thread raiser([&] {
        while (!stop.load()) {
            OmnaraController::WalletConnectedToPolygon.Invoke("0xdef");
        }
    });
    for (auto& worker : workers) {
        worker.join();
    }
    stop = true;
    raiser.join();
    engine.StepFrames(3);

    for (int t = 0; t < Threads; ++t) {
        // Ends the test on a wrong size, before the indexing below could run past a short list.
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) {
            EXPECT_EQ(ran[t][static_cast<std::size_t>(i)], i);
        }
    }
    // Each worker's own raise reaches at least its own listener.
    EXPECT_GE(raised.load(), Threads * PerThread);
    EXPECT_EQ(OmnaraController::WalletConnectedToPolygon.Count(), 0);
}

}  // namespace
}  // namespace omnara
