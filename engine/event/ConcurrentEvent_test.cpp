/*
 * Checks ConcurrentEvent under real threads: churn during dispatch, a removal that waits for a
 * running call, removal from inside a listener, and a throwing listener. Latches and atomics carry
 * state between the threads, and threads are joined before the event and the captured locals leave
 * scope. Where a rule is about waiting, breaking it can show up as a hang rather than a failed
 * expectation.
 */
#include "engine/event/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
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
                // True because no other thread knows this token; the call may first wait for the
                // dispatcher to leave the listener.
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
    // Read after the dispatcher is joined, so only the next Invoke can change the sum.
    const long before = sum;
    event.Invoke(5);
    EXPECT_EQ(sum, before + 5);
}

// The owner of a listener may go once Remove returns: a call under way on another thread ends
// first, and a dispatch that took its snapshot before the removal skips the listener.
TEST(ConcurrentEvent, RemoveWaitsForTheListenersCallOnAnotherThread) {
    ConcurrentEvent<> event;
    std::latch entered(1);
    std::latch release(1);
    std::atomic<bool> callOver{false};
    std::atomic<int> calls{0};
    const EventToken slow = event.Add([&] {
        ++calls;
        entered.count_down();
        release.wait();
        callOver = true;
    });
    std::thread dispatcher([&] { event.Invoke(); });
    // From here the call is known to be inside the listener, so the removal can't win by coming
    // before it.
    entered.wait();

    std::atomic<bool> overWhenRemoved{false};
    std::thread remover([&] {
        EXPECT_TRUE(event.Remove(slow));
        overWhenRemoved = callOver.load();
    });
    // Released without waiting for the remover, so Remove may start before or after the call ends;
    // overWhenRemoved must be true in both orders.
    release.count_down();
    remover.join();
    dispatcher.join();
    EXPECT_TRUE(overWhenRemoved);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ConcurrentEvent, AListenerRemovedDuringADispatchIsSkippedAndOneMayRemoveItself) {
    for (const bool byClear : {false, true}) {
        ConcurrentEvent<> event;
        std::vector<std::string> calls;
        EventToken self;
        EventToken later;
        self = event.Add([&] {
            calls.push_back("self");
            if (byClear) {
                event.Clear();
            } else {
                // Doesn't deadlock, since Retire ignores calls made on its own thread.
                EXPECT_TRUE(event.Remove(self));
                EXPECT_TRUE(event.Remove(later));
            }
        });
        later = event.Add([&] { calls.push_back("later"); });
        event.Invoke();
        event.Invoke();
        // The first Invoke still has "later" in its snapshot but Enter refuses it; the second gets
        // an empty list.
        EXPECT_EQ(calls, std::vector<std::string>{"self"}) << "by clear: " << byClear;
        EXPECT_EQ(event.Count(), 0);
    }
}

// HandlerCall's destructor takes the thread's id out during unwinding. The removal must run on
// another thread to prove it: Retire would overlook a leftover id of its own thread, while here it
// would wait forever.
TEST(ConcurrentEvent, AListenerThatThrowsLeavesItsCallBehind) {
    ConcurrentEvent<> event;
    const EventToken token = event.Add([] { throw std::runtime_error("listener"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    // Its call is over: a removal from another thread does not wait for it.
    std::thread remover([&] { EXPECT_TRUE(event.Remove(token)); });
    remover.join();
}

}  // namespace
}  // namespace engine
