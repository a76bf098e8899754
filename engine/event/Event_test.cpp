/*
 * Pins down the dispatch rules of the main-thread event: snapshots, bindings, exceptions and
 * scoped connections. Listeners append to a log or a counter, and the tests compare it with the
 * exact calls expected, so order and repeats count too. No threads are involved, and a listener
 * removed during a dispatch is still called by it, unlike in a ConcurrentEvent.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Has no Life(), so its bindings call straight through the pointer and the object must outlive its
// use by the event. The two methods share a signature, so only the member pointer tells their keys
// apart.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
    void OnValueAgain(int value) { log->push_back(name + "again" + std::to_string(value)); }
};

TEST(Event, InvokeWithoutListenersDoesNothing) {
    Event<int> event;
    EXPECT_FALSE(event.HasListeners());
    event.Invoke(1);
    // Becomes an empty handler: Insert returns a token but stores no entry, so the count stays 0.
    event.Add(nullptr);
    event.Invoke(2);
    EXPECT_EQ(event.Count(), 0);
}

TEST(Event, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    // Each row: what the first listener does while the event dispatches, and who is called in
    // the first and second dispatch.
    struct Case {
        const char* name;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases = {
        {"add", {"a", "b"}, {"a", "b", "c"}},
        {"remove-later", {"a", "b"}, {"a"}},
        {"remove-self", {"a", "b"}, {"b"}},
        {"clear", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<std::string> calls;
        EventToken self;
        EventToken later;
        bool changed = false;
        const std::string mode = c.name;
        self = event.Add([&] {
            calls.push_back("a");
            // Only the first dispatch makes the change, so the second one shows its effect alone.
            if (changed) {
                return;
            }
            changed = true;
            if (mode == "add") {
                event.Add([&] { calls.push_back("c"); });
            } else if (mode == "remove-later") {
                event.Remove(later);
            } else if (mode == "remove-self") {
                event.Remove(self);
            } else {
                event.Clear();
            }
        });
        later = event.Add([&] { calls.push_back("b"); });

        // Invoke keeps its snapshot alive, so "b" is called even after the first listener has
        // removed it or cleared the list.
        event.Invoke();
        EXPECT_EQ(calls, c.first);
        calls.clear();
        event.Invoke();
        EXPECT_EQ(calls, c.second);
    }
}

TEST(Event, RemovingABindingTakesOutTheMostRecentlyAddedEqualEntry) {
    std::vector<std::string> log;
    Listener x{&log, "x"};
    Listener y{&log, "y"};
    Event<int> event;
    event.Add(&x, &Listener::OnValue);
    event.Add(&y, &Listener::OnValue);
    event.Add(&x, &Listener::OnValue);
    event.Add(&x, &Listener::OnValueAgain);

    // Takes out the third entry, not the first. Had the first gone, the log would read y1, x1,
    // xagain1.
    EXPECT_TRUE(event.Remove(&x, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"x1", "y1", "xagain1"}));

    log.clear();
    EXPECT_TRUE(event.Remove(&x, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&x, &Listener::OnValue));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"y2", "xagain2"}));

    // Matches on the object alone, so it finds the remaining OnValueAgain entry of x and leaves
    // y's.
    EXPECT_EQ(event.RemoveAll(&x), 1);
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, AListenersExceptionStopsTheDispatchAndReachesTheCaller) {
    Event<int> event;
    std::vector<int> calls;
    event.Add([&](int v) { calls.push_back(v); });
    event.Add([](int) { throw std::runtime_error("listener failed"); });
    // Never reached: it would have added 30 after the 3.
    event.Add([&](int v) { calls.push_back(v * 10); });
    EXPECT_THROW(event.Invoke(3), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(Event, ScopedConnectionRemovesItsEntryAndMayOutliveTheEvent) {
    int calls = 0;
    // Declared outside the event's scope so that it is still connected when the event is
    // destroyed.
    ScopedConnection outliving;
    {
        Event<> event;
        {
            ScopedConnection connection = event.Connect([&] { ++calls; });
            event.Invoke();
        }
        // The inner connection has already removed its entry, so the count of calls stays 1.
        event.Invoke();
        outliving = event.Connect([&] { ++calls; });
        EXPECT_EQ(event.Count(), 1);
    }
    // The event's list is gone, so the weak pointer no longer locks and the removal does nothing.
    outliving.Disconnect();
    EXPECT_FALSE(outliving.IsConnected());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
