/*
 * Checks that raising delegates and events skips empty ones, passes arguments through and lets
 * exceptions out, and that Chain returns its own source.
 */
#include "plugins/VeltoActionExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace velto {
namespace {

TEST(VeltoActionExtension, EmptyDelegatesAreSkippedAndSetOnesGetTheArguments) {
    std::function<void()> none;
    std::function<void(int, int)> emptyPair;
    // Calling an empty std::function directly would throw std::bad_function_call, so getting past
    // these two calls is the check.
    VeltoActionExtension::SafeInvoke(none);
    VeltoActionExtension::SafeInvoke(emptyPair, 1, 2);

    std::vector<std::string> calls;
    std::function<void(bool, int, const std::string&, float)> four = [&](bool b, int i, const std::string& s,
                                                                         float f) {
        // to_string writes true as 1 and 0.5f with six decimals, which gives "1,7,x,0.500000".
        calls.push_back(std::to_string(b) + "," + std::to_string(i) + "," + s + "," + std::to_string(f));
    };
    VeltoActionExtension::SafeInvoke(four, true, 7, std::string("x"), 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"1,7,x,0.500000"});
}

TEST(VeltoActionExtension, EventsAreRaisedInOrderAndListenerErrorsReachTheCaller) {
    engine::Event<int> event;
    VeltoActionExtension::SafeInvoke(event, 1);  // no listeners: nothing happens

    std::vector<int> seen;
    event.Add([&](int value) { seen.push_back(value); });
    event.Add([&](int value) { seen.push_back(value * 10); });
    VeltoActionExtension::SafeInvoke(event, 2);
    // The second listener stores 2 * 10 = 20. The reverse order would give {20, 2} and fail.
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));

    std::function<void()> throwing = [] { throw std::runtime_error("listener"); };
    EXPECT_THROW(VeltoActionExtension::SafeInvoke(throwing), std::runtime_error);
}

TEST(VeltoActionExtension, ChainHandsTheSourceOnAndReturnsIt) {
    std::vector<int> list;
    std::vector<int>& chained =
        VeltoActionExtension::Chain(list, [](std::vector<int>& l) { l.push_back(3); });
    // Addresses are compared because a returned copy would have equal contents and pass the next
    // check.
    EXPECT_EQ(&chained, &list);
    EXPECT_EQ(list, std::vector<int>{3});
}

}  // namespace
}  // namespace velto
