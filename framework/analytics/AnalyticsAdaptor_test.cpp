/*
 * Checks the base adaptor's readiness and consent flags, the hold-and-clear order of the event
 * queue, and how the analytics settings look up adaptors and judge context keys. The adaptors here
 * are bare subclasses with a null start-up step, and the queue tests use plain strings as events
 * with a lambda as the service.
 */
#include "framework/analytics/AnalyticsAdaptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEventQueue.h"
#include "framework/core/AnalyticsSettings.h"

namespace norvo {
namespace {

// The using class exposes the protected consent flag through ConsentGranted, since the base offers
// no public reader.
class PlainAdaptor : public AnalyticsAdaptor {
public:
    PlainAdaptor() : AnalyticsAdaptor("Plain", nullptr) {}
    bool ConsentGranted() const { return isConsentGranted; }
};
// Adds nothing to PlainAdaptor; it exists so the lookup can meet a subclass of the type asked for.
class DerivedAdaptor final : public PlainAdaptor {};
class OtherAdaptor final : public AnalyticsAdaptor {
public:
    OtherAdaptor() : AnalyticsAdaptor("Other", nullptr) {}
};

TEST(AnalyticsAdaptorTest, IsReadyOnlyOnceActivatedAndKeepsTheLastConsent) {
    PlainAdaptor adaptor;
    EXPECT_FALSE(adaptor.IsAdaptorReady());
    EXPECT_TRUE(adaptor.ConsentGranted());
    // A hook the adaptor leaves alone does nothing and raises nothing.
    EXPECT_NO_THROW(adaptor.TrackLevelStart({}));
    EXPECT_NO_THROW(adaptor.TrackSessionStart("", "", "", "", ""));
    adaptor.Activate();
    EXPECT_TRUE(adaptor.IsAdaptorReady());
    // A second activation must leave the adaptor ready, because the start-up step can finish more
    // than once.
    adaptor.Activate();
    EXPECT_TRUE(adaptor.IsAdaptorReady());
    adaptor.SetConsent(false);
    EXPECT_FALSE(adaptor.ConsentGranted());
    adaptor.SetConsent(true);
    EXPECT_TRUE(adaptor.ConsentGranted());
}

TEST(AnalyticsEventQueueTest, HeldEventsGoOutInOrderAtTheClearingAheadOfLaterOnesWithoutATestOfReadiness) {
    std::vector<std::string> sent;
    AnalyticsEventQueue<std::string> queue([&sent](const std::string& event) { sent.push_back(event); });
    queue.Track(false, "a");
    queue.Track(false, "b");
    EXPECT_EQ(sent, std::vector<std::string>{});
    EXPECT_EQ(queue.Count(), 2u);
    queue.ClearQueue();
    // The queue is already empty here, so "c" goes straight to the sender and lands behind "a" and
    // "b".
    queue.Track(true, "c");
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue.Count(), 0u);
    // Clearing an empty queue sends nothing, so the list still holds three events.
    queue.ClearQueue();
    EXPECT_EQ(sent.size(), 3u);
}

TEST(AnalyticsEventQueueTest, ASendThatFailsLosesOnlyItsOwnEventAndOneThatTracksAgainQueuesBehind) {
    std::vector<std::string> sent;
    // The sender needs the queue it belongs to, which does not exist yet while the lambda is
    // written. The lambda captures this pointer by reference, so the assignment below the
    // construction is seen when events are sent.
    AnalyticsEventQueue<std::string>* self = nullptr;
    AnalyticsEventQueue<std::string> queue([&](const std::string& event) {
        if (event == "bad") {
            throw std::runtime_error("refused");
        }
        if (event == "again") {
            self->Track(false, "later");
        }
        sent.push_back(event);
    });
    self = &queue;
    for (const char* event : {"a", "bad", "again", "b"}) {
        queue.Track(false, event);
    }
    // The first clearing sends "a", then removes "bad" and throws, leaving "again" and "b" held.
    // The second sends "again", whose handler queues "later" behind "b", and the same loop goes on
    // to send "b" and "later".
    EXPECT_THROW(queue.ClearQueue(), std::runtime_error);
    queue.ClearQueue();
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "again", "b", "later"}));
}

TEST(AnalyticsSettingsTest, HasAnalyticsAdapterFindsAnAdaptorOfTheTypeOrOfASubclass) {
    AnalyticsSettings settings;
    EXPECT_FALSE(settings.HasAnalyticsAdapter<PlainAdaptor>());
    settings.SetAnalyticsAdaptors({std::make_shared<OtherAdaptor>()});
    EXPECT_FALSE(settings.HasAnalyticsAdapter<PlainAdaptor>());
    // The match sits second in the list, so the lookup has to go past an adaptor of another type.
    settings.SetAnalyticsAdaptors({std::make_shared<OtherAdaptor>(), std::make_shared<DerivedAdaptor>()});
    EXPECT_TRUE(settings.HasAnalyticsAdapter<PlainAdaptor>());
    EXPECT_TRUE(settings.HasAnalyticsAdapter<AnalyticsAdaptor>());
}

TEST(AnalyticsSettingsTest, ContextKeysAreTheMemberNameAsWrittenOrANumber) {
    struct Case {
        const char* key;
        bool valid;
        bool current;
    };
    // Names must match in case and without extra spaces, and a number must fill the whole key, so
    // "0x" fails. A number that names no current context, such as "1" or "-3", is still valid.
    for (const Case& c : {Case{"Base", true, true}, Case{"base", false, false}, Case{"", false, false},
                          Case{"0", true, true}, Case{"1", true, false}, Case{"-3", true, false},
                          Case{"Base ", false, false}, Case{"0x", false, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AnalyticsModule::IsValidContext(c.key), c.valid);
        EXPECT_EQ(AnalyticsModule::IsCurrentContext(c.key), c.current);
    }
    EXPECT_EQ(AnalyticsModule::ModuleKey, "analytics-module");
}

}  // namespace
}  // namespace norvo
