/*
 * Checks the listener list behind UIEvent: calling order, repeated subscriptions, removal by
 * target and handler, and what a throwing listener does to a dispatch. Each test subscribes
 * methods of a local Recorder and compares the strings they logged, so the order of the strings is
 * the order of the calls.
 */
#include "framework/core/UIEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace norvo {
namespace {

struct Recorder {
    std::vector<std::string> calls;
    void First(const UIEventData& data) { calls.push_back("first:" + (data.empty() ? "" : data[0])); }
    void Second(const UIEventData& data) { calls.push_back("second:" + (data.empty() ? "" : data[0])); }
    void Throw(const UIEventData&) { throw std::runtime_error("listener failed"); }
};

TEST(UIEventTest, CallsListenersInSubscriptionOrderAndAnEqualPairTwice) {
    Recorder recorder;
    UIEvent event;
    event + OnEventSent::Of(&recorder, &Recorder::First) + OnEventSent::Of(&recorder, &Recorder::Second) +
        OnEventSent::Of(&recorder, &Recorder::First);

    event.Dispatch({"False"});
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:False", "second:False", "first:False"}));

    recorder.calls.clear();
    // Removal searches from the back, so the third entry goes and first, second remain; taking the
    // earliest match would leave second, first.
    event - OnEventSent::Of(&recorder, &Recorder::First);
    event.Dispatch({});
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:", "second:"}));
}

TEST(UIEventTest, RemovingAListenerThatIsNotThereChangesNothing) {
    Recorder recorder;
    Recorder other;
    UIEvent event;
    event.Add(OnEventSent::Of(&recorder, &Recorder::First));
    // The same method on another object, then another method on the same object: both halves of
    // the key must match before an entry goes.
    event.Remove(OnEventSent::Of(&other, &Recorder::First));
    event.Remove(OnEventSent::Of(&recorder, &Recorder::Second));
    EXPECT_EQ(event.uiEventListeners.size(), 1u);
}

TEST(UIEventTest, AThrowingListenerEndsTheDispatchAndReachesTheDispatcher) {
    Recorder recorder;
    UIEvent event;
    event + OnEventSent::Of(&recorder, &Recorder::First) + OnEventSent::Of(&recorder, &Recorder::Throw) +
        OnEventSent::Of(&recorder, &Recorder::Second);
    EXPECT_THROW(event.Dispatch({"x"}), std::runtime_error);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:x"}));
}

}  // namespace
}  // namespace norvo
